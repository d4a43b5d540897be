/*
 * Works out the scale and offset that centre the reference canvas in a screen.
 */
#include "engine/render/canvas_fit.h"

#include <algorithm>

namespace engine {

CanvasFit CanvasFit::For(glm::ivec2 screenSize) {
  CanvasFit fit;
  if (screenSize.x <= 0 || screenSize.y <= 0) return fit;
  const glm::vec2 screen(screenSize);
  fit.scale = std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
  // A 1920×1200 screen gives scale 1 and offset (0, 60).
  fit.offset = (screen - glm::vec2(kReferenceWidth, kReferenceHeight) * fit.scale) * 0.5f;
  return fit;
}

}  // namespace engine

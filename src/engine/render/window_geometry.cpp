/*
 * Fits a window rectangle onto the connected displays by choosing one display, limiting the size
 * to it and then moving the window inside.
 */
#include "engine/render/window_geometry.h"

#include <algorithm>

namespace engine {

namespace {

long long OverlapArea(const PixelRect& a, const PixelRect& b) {
  const glm::ivec2 low = glm::max(a.position, b.position);
  const glm::ivec2 high = glm::min(a.position + a.size, b.position + b.size);
  if (high.x <= low.x || high.y <= low.y) return 0;
  // The cast comes first so that the product is computed in the wider type.
  return static_cast<long long>(high.x - low.x) * (high.y - low.y);
}

}  // namespace

PixelRect ClampToDisplays(PixelRect window, std::span<const PixelRect> displays) {
  window.size = glm::max(window.size, kMinimumWindowSize);
  if (displays.empty()) return window;
  const PixelRect* best = nullptr;
  long long bestArea = 0;
  for (const PixelRect& display : displays) {
    // Strictly greater: on a tie the earlier display stays, and touching edges (area 0) never
    // count as an overlap.
    if (const long long area = OverlapArea(window, display); area > bestArea) {
      best = &display;
      bestArea = area;
    }
  }
  const bool lost = best == nullptr;
  const PixelRect& display = lost ? displays.front() : *best;
  // A display smaller than the minimum still gets the minimum: the layout cannot be squeezed.
  window.size = glm::max(glm::min(window.size, display.size), kMinimumWindowSize);
  if (lost) window.position = display.position + (display.size - window.size) / 2;
  // The inner max keeps the upper bound from falling below the lower one when the minimum size
  // exceeds the display; the window then starts at the display's corner. Example: 1280 wide at x
  // 1900 on a display spanning 1920 to 3840 gives last.x 2560, so x becomes 1920.
  const glm::ivec2 last = display.position + glm::max(display.size - window.size, glm::ivec2(0));
  window.position = glm::clamp(window.position, display.position, last);
  return window;
}

}  // namespace engine

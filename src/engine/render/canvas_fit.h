#pragma once

#include <glm/glm.hpp>

namespace engine {

// How the 1920×1080 reference canvas sits in a screen: uniformly scaled to fit, centred, with
// black bars. Canvas space has its origin bottom-left with +Y up; screen pixels have it top-left
// with +Y down, as SDL reports them.
struct CanvasFit {
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  float scale = 1;      // screen pixels per canvas unit
  glm::vec2 offset{0};  // screen position of the canvas' top-left corner

  static CanvasFit For(glm::ivec2 screenSize);

  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale,
            offset.y + (kReferenceHeight - canvasPoint.y) * scale};
  }
  glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const {
    return {(screenPoint.x - offset.x) / scale,
            kReferenceHeight - (screenPoint.y - offset.y) / scale};
  }
};

}  // namespace engine

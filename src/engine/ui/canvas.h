#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/canvas_fit.h"
#include "engine/scene/component.h"

namespace engine {

class RenderContext;

// The root of a drawn hierarchy: interface and battlefield objects live under a root object with
// a Canvas, whose RectTransform covers the reference canvas 0..1920 × 0..1080 (bottom-left
// origin, +Y up). Canvases of every loaded scene draw, lowest sortingOrder first; equal orders
// draw in the order they were enabled.
class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Conversions for the current window (the reference size when none is open). Screen pixels
  // have their origin top-left, +Y down.
  static glm::vec2 ScreenToCanvas(glm::vec2 screenPixels);
  static glm::vec2 CanvasToScreen(glm::vec2 canvasPoint);
  static CanvasFit CurrentFit();

  // Enabled root canvases in draw order (bottom first).
  static std::vector<Canvas*> DrawOrder();
  // Draws every canvas.
  static void RenderAll(RenderContext& context);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;

  // In the order they were enabled.
  static inline std::vector<Canvas*> enabled_;
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

// Scrolls a content rect inside a viewport by dragging and by the mouse wheel, clamped so the
// content never leaves a gap in the viewport (content smaller than the viewport stays at its
// pivot side). The viewport is the ScrollRect's own rect unless set.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  // Canvas units per wheel step.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
  // Cuts the content's drawing and raycasts to the viewport (a RectMask2D on the viewport).
  bool clipping() const;
  void SetClipping(bool clip);

  // 0 at the left/bottom end, 1 at the right/top end; 0 when the content fits.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    glm::vec2 contentMin, contentMax, viewMin, viewMax;
  };
  Bounds ComputeBounds() const;
  // Moves the content to anchoredPosition, restricted to the enabled axes and the bounds.
  void MoveContentTo(glm::vec2 anchoredPosition);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  float scrollSensitivity_ = 60;
  glm::vec2 dragStartContent_{0};
  glm::vec2 dragStartPointer_{0};
  bool dragging_ = false;
};

}  // namespace engine

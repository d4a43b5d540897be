#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

// A horizontal slider over its own rect: a press sets the value where it lands, a drag follows
// the pointer. The value runs from 0 (left edge) to 1 (right edge) in whole steps of 1 / steps.
// The fill spans from the left edge to the value and the handle sits at it (both optional
// children, placed by their anchors).
class Slider : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IDragHandler,
               public IEndDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  int steps = 100;
  // Runs when the player changes the value (not on SetValue).
  std::function<void(float)> onValueChanged;
  // Runs when the player lets go of the slider.
  std::function<void()> onRelease;

  float value() const { return value_; }
  // Shows value (clamped, rounded to a step) without telling onValueChanged.
  void SetValue(float value);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  void MoveTo(glm::vec2 screenPosition);
  void Layout();

  float value_ = 0;
};

}  // namespace engine

/*
 * Maps a pointer's x position across the slider's rect to a stepped value and shows it by moving
 * the anchors of the fill and handle. Presses and drags share MoveTo, which reports changes, while
 * SetValue only stores and lays out.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float value) {
  const float count = static_cast<float>(std::max(steps, 1));
  // With 10 steps, 0.33 becomes round(3.3) / 10 = 0.3. A steps value below 1 counts as one step,
  // leaving just 0 and 1.
  value_ = std::round(std::clamp(value, 0.0f, 1.0f) * count) / count;
  Layout();
}

void Slider::OnPointerDown(const PointerEventData& event) {
  MoveTo(event.position);
}

void Slider::OnPointerUp(const PointerEventData& /*event*/) {
  if (onRelease) onRelease();
}

void Slider::OnDrag(const PointerEventData& event) {
  MoveTo(event.position);
}

void Slider::OnEndDrag(const PointerEventData& /*event*/) {
  if (onRelease) onRelease();
}

void Slider::MoveTo(glm::vec2 screenPosition) {
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  if (!rect) return;
  const Rect area = rect->worldRect();
  if (area.width <= 0) return;
  const float before = value_;
  SetValue((Canvas::ScreenToCanvas(screenPosition).x - area.x) / area.width);
  // Compared after rounding, so pointer movement within one step stays silent.
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::Layout() {
  if (RectTransform* fill = fillRect.Get()) {
    fill->SetAnchorMax({value_, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->SetAnchorMin({value_, handle->anchorMin().y});
    handle->SetAnchorMax({value_, handle->anchorMax().y});
  }
}

}  // namespace engine

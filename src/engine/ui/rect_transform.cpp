/*
 * Keeps anchor-based placement and localPosition in step. Setters store a value and call Apply,
 * which derives size and position from the parent's rect and passes a changed rect on to the
 * children. OnMoved covers the other direction, when the position or parent changes from outside.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

void RectTransform::SetAnchorMin(glm::vec2 value) {
  if (value == anchorMin_) return;
  anchorMin_ = value;
  Apply();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  if (value == anchorMax_) return;
  anchorMax_ = value;
  Apply();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // LayoutGroup sets the same values every LateUpdate; returning here spares a repeated Apply.
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(glm::vec2 value) {
  if (value == pivot_) return;
  pivot_ = value;
  Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  if (value == anchoredPosition_) return;
  anchoredPosition_ = value;
  Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  if (value == sizeDelta_) return;
  sizeDelta_ = value;
  Apply();
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
  const glm::vec2 shift = value - offsetMin();
  sizeDelta_ -= shift;
  // Keeps the opposite corner still: with pivot 0.5, a shift of 10 takes 10 off the size and moves
  // the pivot by 5.
  anchoredPosition_ += shift * (glm::vec2(1) - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  const glm::vec2 shift = value - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += shift * pivot_;
  Apply();
}

Rect RectTransform::rect() const {
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  glm::vec2 delta = sizeDelta_;
  // Stretched anchors already supply part of the size: in a parent 400 wide, anchors 0.25 to 0.75
  // give 200, so a size of 300 needs a delta of 100.
  delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
          TransformPoint({r.x + r.width, r.y + r.height, 0}),
          TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::worldRect() const {
  const auto corners = GetWorldCorners();
  glm::vec2 min(corners[0]);
  glm::vec2 max(corners[0]);
  // All four corners count, since under rotation any of them can be the extreme.
  for (const auto& c : corners) {
    min = glm::min(min, glm::vec2(c));
    max = glm::max(max, glm::vec2(c));
  }
  return Rect::MinMax(min, max);
}

Rect RectTransform::ParentRect() const {
  if (auto* up = dynamic_cast<const RectTransform*>(parent())) return up->rect();
  return {};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The point between the anchors at the pivot's fraction, from which anchoredPosition is
  // measured.
  return parentRect.min() + parentRect.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Apply() {
  const Rect parentRect = ParentRect();
  // Lets OnMoved tell a new parent from a plain move.
  placedUnder_ = parent();
  const Rect before = rect();
  size_ = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const glm::vec2 position = AnchorReference(parentRect) + anchoredPosition_;
  const glm::vec3 local = localPosition();
  if (position.x != local.x || position.y != local.y) {
    // While this is set OnMoved returns at once, so it does not rewrite anchoredPosition from the
    // position just derived from it.
    applying_ = true;
    SetLocalPosition({position, local.z});
    applying_ = false;
  }
  // Children depend on this rect, not on where it sits, so a pure move stops here.
  if (rect() != before) PlaceChildren();
}

void RectTransform::PlaceChildren() {
  for (const auto& child : gameObject()->children())
    if (auto* rect = dynamic_cast<RectTransform*>(child->transform())) rect->Apply();
}

void RectTransform::OnMoved() {
  if (applying_) return;
  // A new parent: the anchors place the object in it.
  if (parent() != placedUnder_) return Apply();
  // localPosition was set directly: anchoredPosition follows it.
  anchoredPosition_ = glm::vec2(localPosition()) - AnchorReference(ParentRect());
}

}  // namespace engine

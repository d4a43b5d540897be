/*
 * Collects the children that take part, passes them with the padded size to Arrange, and offers
 * AlignedStart and Place for turning its result into anchored positions.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutGroup::Rebuild() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self || !enabled()) return;
  std::vector<RectTransform*> children;
  for (const auto& child : gameObject()->children()) {
    // Skipped children leave no gap; the rest close up.
    if (!child->activeSelf() || child->IsDestroying()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(child->transform())) children.push_back(rect);
  }
  const glm::vec2 size = self->rect().size();
  Arrange(children,
          {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom});
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 offset, glm::vec2 size) const {
  const glm::vec2 pivot = child->pivot();
  const glm::vec2 topLeft(padding_.left + offset.x, padding_.top + offset.y);
  child->SetAnchors({0, 1}, {0, 1});
  child->SetSizeDelta(size);
  // Converts to +Y up at the pivot: a 100 x 40 child with a centred pivot and top left (10, 20)
  // lands at (60, -40).
  child->SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

glm::vec2 LayoutGroup::AlignedStart(glm::vec2 area, glm::vec2 blockSize) const {
  const glm::vec2 fraction = AnchorFraction(childAlignment_);
  // The y fraction is flipped for +Y down. A block larger than the area gives a zero or negative
  // start and spills over.
  return (area - blockSize) * glm::vec2(fraction.x, 1 - fraction.y);
}

void LayoutGroup::OnEnable() {
  Rebuild();
}

void LayoutGroup::LateUpdate() {
  Rebuild();
}

}  // namespace engine

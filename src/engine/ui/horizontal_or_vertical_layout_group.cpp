/*
 * Measures the children as one line, aligns that line in the area, then walks a cursor along it,
 * so both directions share the same code through an axis index.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                              glm::vec2 area) {
  if (children.empty()) return;
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  glm::vec2 block(0);
  for (RectTransform* child : children) {
    const glm::vec2 size = child->rect().size();
    block[along] += size[along];
    block[across] = std::max(block[across], size[across]);
  }
  // Needs the early return above: for an empty list the unsigned size() - 1 would wrap round to a
  // huge gap.
  block[along] += spacing_ * static_cast<float>(children.size() - 1);
  const glm::vec2 start = AlignedStart(area, block);
  float cursor = start[along];
  for (RectTransform* child : children) {
    const glm::vec2 size = child->rect().size();
    glm::vec2 offset;
    offset[along] = cursor;
    // Each child on its own across the row, so smaller ones line up by the alignment too.
    offset[across] = AlignedStart(area, size)[across];
    Place(child, offset, size);
    // The size read before Place moves the cursor on.
    cursor += size[along] + spacing_;
  }
}

}  // namespace engine

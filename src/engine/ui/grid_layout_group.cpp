/*
 * Lays children out in equal cells: the constraint yields a column count, the block of cells is
 * aligned as one piece, and each child gets its cell's offset.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
  constraint_ = constraint;
  constraintCount_ = std::max(1, count);
}

int GridLayoutGroup::ColumnsFor(int count, float width) const {
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return constraintCount_;
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return (count + constraintCount_ - 1) / constraintCount_;
    // n cells have only n - 1 gaps, hence the extra spacing: width 320, cells of 100, gaps of 10
    // give 330 / 110 = 3.
    case Constraint::Flexible:
      break;
  }
  // A small tolerance so a width that exactly fits n cells gives n columns.
  return std::max(
      1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, glm::vec2 area) {
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const int columns = std::max(1, ColumnsFor(count, area.x));
  // A single short row is measured by its children, so alignment ignores the empty columns.
  const int usedColumns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 block(usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                        rows * cellSize_.y + (rows - 1) * spacing_.y);
  const glm::vec2 start = AlignedStart(area, block);
  for (int i = 0; i < count; ++i) {
    const glm::vec2 cell(i % columns, i / columns);
    Place(children[i], start + cell * (cellSize_ + spacing_), cellSize_);
  }
}

}  // namespace engine

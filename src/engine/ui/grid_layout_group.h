#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of cellSize, filled row by row from the top-left; the grid block as a whole
// is placed by childAlignment. Each child is sized to the cell.
class GridLayoutGroup : public LayoutGroup {
 public:
  // Flexible fits as many columns as the width allows.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 size) { cellSize_ = size; }
  glm::vec2 spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
  Constraint constraint() const { return constraint_; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraint(Constraint constraint, int count = 1);

 protected:
  void Arrange(const std::vector<RectTransform*>& children, glm::vec2 area) override;

 private:
  int ColumnsFor(int count, float width) const;

  glm::vec2 cellSize_{100.0f};
  glm::vec2 spacing_{0.0f};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 1;
};

}  // namespace engine

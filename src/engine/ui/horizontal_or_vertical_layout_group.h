#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Children in one row or column at their own sizes, spacing apart; the row (column) as a whole
// and each child across it are placed by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange(const std::vector<RectTransform*>& children, glm::vec2 area) override;

 private:
  bool vertical_;
  float spacing_ = 0;
};

}  // namespace engine

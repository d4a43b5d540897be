/*
 * Checks where row, column and grid layouts put their children. The fixture builds a group of a
 * fixed size with children of given sizes and remembers them in order; a test then sets padding,
 * spacing and alignment, rebuilds, and compares each child's bottom-left corner in world space.
 * Rebuild places the children at once, so the table tests need no frame for it, while the last
 * test relies on the layout running by itself each frame.
 */
#include "engine/ui/layout_group.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout_group.h"

using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::Rect;
using engine::RectOffset;
using engine::TextAnchor;
using engine::VerticalLayoutGroup;

namespace {

class LayoutGroupTest : public UiTest {
 protected:
  // A 400×300 group at (100, 100) with three children of the given sizes, the middle one
  // with its pivot off-centre (a layout must not care).
  template <typename TGroup>
  TGroup* MakeGroup(std::vector<glm::vec2> sizes) {
    engine::RectTransform* area = Place(canvas, "Group", {100, 100, 400, 300});
    // Pointers from an earlier group may refer to destroyed children, so the list starts empty for
    // each group.
    children.clear();
    for (size_t i = 0; i < sizes.size(); ++i) {
      engine::RectTransform* child =
          Place(area->gameObject(), "Child", {0, 0, sizes[i].x, sizes[i].y});
      if (i == 1) child->SetPivot({0.3f, 0.8f});
      children.push_back(child);
    }
    // The layout is added last, when the children already exist with their sizes and pivots.
    return area->gameObject()->AddComponent<TGroup>();
  }

  void ExpectPlaced(const std::vector<glm::vec2>& bottomLefts) {
    // A size mismatch ends this helper before the loop can index past the shorter list.
    ASSERT_EQ(bottomLefts.size(), children.size());
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      // The world rect's corner does not depend on the pivot, so the middle child is checked in
      // the same way as the others.
      const Rect world = children[i]->worldRect();
      EXPECT_NEAR(world.x, bottomLefts[i].x, 1e-3f);
      EXPECT_NEAR(world.y, bottomLefts[i].y, 1e-3f);
    }
  }

  // In creation order, which is also the order of the expected corners; the scene owns the
  // objects.
  std::vector<engine::RectTransform*> children;
};

struct LineCase {
  const char* name;
  bool vertical;
  RectOffset padding;
  float spacing;
  TextAnchor alignment;
  std::vector<glm::vec2> bottomLefts;
};

TEST_F(LayoutGroupTest, RowsAndColumnsHonourPaddingSpacingAndAlignment) {
  // Children 50×40, 60×20, 30×30 in a 400×300 rect spanning x 100..500, y 100..400.
  const LineCase cases[] = {
      {"row, top-left", false, {}, 0, TextAnchor::UpperLeft, {{100, 360}, {150, 380}, {210, 370}}},
      {"row, padded and spaced",
       false,
       {10, 0, 20, 0},
       5,
       TextAnchor::UpperLeft,
       {{110, 340}, {165, 360}, {230, 350}}},
      {"row, centred",
       false,
       {},
       10,
       TextAnchor::MiddleCenter,
       {{220, 230}, {280, 240}, {350, 235}}},
      {"row, bottom-right",
       false,
       {0, 10, 0, 5},
       0,
       TextAnchor::LowerRight,
       {{350, 105}, {400, 105}, {460, 105}}},
      {"column, top-left",
       true,
       {},
       0,
       TextAnchor::UpperLeft,
       {{100, 360}, {100, 340}, {100, 310}}},
      {"column, padded, spaced, centred",
       true,
       {0, 0, 30, 0},
       10,
       TextAnchor::UpperCenter,
       {{275, 330}, {270, 300}, {285, 260}}},
      {"column, bottom-right",
       true,
       {0, 0, 0, 0},
       0,
       TextAnchor::LowerRight,
       {{450, 150}, {440, 130}, {470, 100}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<glm::vec2> sizes{{50, 40}, {60, 20}, {30, 30}};
    // The cast gives both branches a common type, since neither layout class converts to the
    // other.
    engine::HorizontalOrVerticalLayoutGroup* group =
        c.vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                         MakeGroup<VerticalLayoutGroup>(sizes))
                   : MakeGroup<HorizontalLayoutGroup>(sizes);
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->Rebuild();
    ExpectPlaced(c.bottomLefts);
    // Each case builds its own group, so the old one is removed together with its children.
    engine::GameObject::Destroy(group->gameObject());
    engine::Application::StepFrames(1);
  }
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsAndAlignsTheBlock) {
  struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    TextAnchor alignment;
    std::vector<glm::vec2> bottomLefts;
  };
  using C = GridLayoutGroup::Constraint;
  // Five 100×80 cells, spacing 10×20, padding 15 left / 5 top.
  const GridCase cases[] = {
      // (400 - 15 + 10) / 110: three columns.
      {"flexible",
       C::Flexible,
       1,
       TextAnchor::UpperLeft,
       {{115, 315}, {225, 315}, {335, 315}, {115, 215}, {225, 215}}},
      {"two columns, centred",
       C::FixedColumnCount,
       2,
       TextAnchor::UpperCenter,
       {{202.5f, 315}, {312.5f, 315}, {202.5f, 215}, {312.5f, 215}, {202.5f, 115}}},
      {"two rows, lower right",
       C::FixedRowCount,
       2,
       TextAnchor::LowerRight,
       {{180, 200}, {290, 200}, {400, 200}, {180, 100}, {290, 100}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The children start at 10×10, so the size check below proves that the grid resizes them to
    // its cells.
    auto* grid = MakeGroup<GridLayoutGroup>(std::vector<glm::vec2>(5, glm::vec2(10, 10)));
    grid->SetPadding({15, 0, 5, 0});
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(c.constraint, c.count);
    grid->SetChildAlignment(c.alignment);
    grid->Rebuild();
    ExpectPlaced(c.bottomLefts);
    EXPECT_EQ(children[0]->rect().size(), glm::vec2(100, 80));
    engine::GameObject::Destroy(grid->gameObject());
    engine::Application::StepFrames(1);
  }
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoSlotAndLayoutFollowsEachFrame) {
  auto* row = MakeGroup<HorizontalLayoutGroup>({{50, 40}, {60, 20}, {30, 30}});
  children[0]->gameObject()->SetActive(false);
  // No Rebuild here: stepping frames must be enough. The hidden child leaves no gap, so the second
  // starts at 100 and the third at 100 + 60.
  engine::Application::StepFrames(2);
  EXPECT_NEAR(children[1]->worldRect().x, 100, 1e-3f);
  EXPECT_NEAR(children[2]->worldRect().x, 160, 1e-3f);

  // With the row disabled, bringing the first child back must not push the second one on to 150.
  row->SetEnabled(false);
  children[0]->gameObject()->SetActive(true);
  engine::Application::StepFrames(1);
  EXPECT_NEAR(children[1]->worldRect().x, 100, 1e-3f);
}

}  // namespace

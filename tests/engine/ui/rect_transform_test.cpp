/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rect, and how that
 * rect follows its parent. The fixture's parent has an off-centre pivot, so mixing up its pivot
 * with its centre or corner shows in the numbers. Tests create children under it, change one side
 * of the relation, such as the parent's size or the parent itself, and read the world rect
 * straight away, without stepping a frame.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

namespace {

class RectTransformTest : public EngineTest {
 protected:
  // A 400×200 parent whose pivot is off-centre, at world (1000, 500).
  void SetUp() override {
    EngineTest::SetUp();
    parent = Make("Parent", nullptr);
    parent->SetPivot({0.25f, 0.5f});
    parent->SetSizeDelta({400, 200});
    parent->SetAnchoredPosition({1000, 500});
  }

  // Creating the object with a RectTransform is what makes the downcast valid. A null parent gives
  // a root object.
  static RectTransform* Make(const std::string& name, RectTransform* under) {
    auto* object = GameObject::CreateWith<RectTransform>(name, under);
    return static_cast<RectTransform*>(object->transform());
  }

  RectTransform* parent = nullptr;
};

struct AnchorCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect world;
};

TEST_F(RectTransformTest, AnchorsPlaceTheRectInsideTheParent) {
  // The parent spans x 900..1300, y 400..600.
  const AnchorCase cases[] = {
      {"centre point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {1050, 475, 100, 50}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {910, 530, 100, 50}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {1235, 405, 60, 40}},
      {"full stretch with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       {910, 410, 380, 180}},
      {"horizontal stretch", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {900, 560, 400, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* child = Make("Child", parent);
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    // Read after the four setters, so the check covers their combined result.
    const Rect got = child->worldRect();
    EXPECT_NEAR(got.x, c.world.x, 1e-3f);
    EXPECT_NEAR(got.y, c.world.y, 1e-3f);
    EXPECT_NEAR(got.width, c.world.width, 1e-3f);
    EXPECT_NEAR(got.height, c.world.height, 1e-3f);
  }
}

TEST_F(RectTransformTest, ChildCreatedUnderAParentStartsAtItsAnchors) {
  RectTransform* child = Make("Child", parent);
  // Default anchors and pivot: centred in the parent.
  EXPECT_EQ(child->worldRect().center(), glm::vec2(1100, 500));
}

TEST_F(RectTransformTest, ResizingTheParentReplacesStretchedAndAnchoredChildrenDownTheTree) {
  RectTransform* stretched = Make("Stretched", parent);
  stretched->SetAnchors({0, 0}, {1, 1});
  stretched->SetSizeDelta({0, 0});
  // A grandchild of the resized parent, so the change has to pass through the stretched rect to
  // reach it.
  RectTransform* corner = Make("Corner", stretched);
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({10, 10});

  parent->SetSizeDelta({800, 400});

  EXPECT_EQ(stretched->rect().size(), glm::vec2(800, 400));
  // Parent pivot (0.25, 0.5) at (1000, 500): its top-right corner is now (1600, 700).
  EXPECT_EQ(corner->worldRect(), (Rect{1590, 690, 10, 10}));
}

TEST_F(RectTransformTest, SettingLocalPositionMovesAnchoredPosition) {
  RectTransform* child = Make("Child", parent);
  child->SetAnchors({0, 0}, {0, 0});
  // The anchor point is the parent's bottom-left: local (-100, -100).
  child->SetLocalPosition({-60, -70, 0});
  // Anchored position is the distance from the anchor point: -60 + 100 = 40 and -70 + 100 = 30.
  EXPECT_EQ(child->anchoredPosition(), glm::vec2(40, 30));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsetsKeepAnchors) {
  RectTransform* child = Make("Child", parent);
  child->SetAnchors({0, 0}, {0.5f, 1});
  // The anchors span half the parent, 200 wide, so a width of 300 leaves a sizeDelta of 100.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(child->rect().width, 300);
  EXPECT_EQ(child->sizeDelta().x, 100);

  // Offsets are measured from the anchor corners: the lower one goes to (900 + 10, 400 + 20) and
  // the upper one to (1100 - 30, 600 - 40), which gives 160×140.
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  EXPECT_EQ(child->anchorMax(), glm::vec2(0.5f, 1));
  EXPECT_EQ(child->worldRect(), (Rect{910, 420, 160, 140}));
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingWorldPositionPlacesByTheNewParentsAnchors) {
  RectTransform* other = Make("Other", nullptr);
  other->SetSizeDelta({100, 100});
  other->SetAnchoredPosition({0, 0});
  RectTransform* child = Make("Child", other);
  child->SetAnchors({1, 1}, {1, 1});
  child->SetSizeDelta({20, 20});

  // Without keeping the world position, the anchors and the anchored position of zero carry over
  // and are applied to the new parent.
  child->SetParent(parent, false);

  // Top-right corner of the parent: (1300, 600).
  EXPECT_EQ(child->worldRect().center(), glm::vec2(1300, 600));
}

TEST_F(RectTransformTest, ReparentingKeepingWorldPositionStaysPutAndFollowsItsNewParent) {
  RectTransform* other = Make("Other", nullptr);
  other->SetSizeDelta({100, 100});
  other->SetAnchoredPosition({0, 0});
  RectTransform* child = Make("Child", other);
  child->SetSizeDelta({20, 20});
  child->SetLocalEulerAngles({0, 0, 30});
  // A copy, as the position is compared again after the move to the new parent.
  const glm::vec3 before = child->position();

  child->SetParent(parent, true);
  EXPECT_NEAR(child->position().x, before.x, 1e-3f);
  EXPECT_NEAR(child->position().y, before.y, 1e-3f);
  // Its anchored position now counts from the new parent: a move of the parent carries it.
  const glm::vec2 anchored = child->anchoredPosition();
  // The child's stored offset must stay the same while its world position shifts by the parent's
  // 50.
  parent->SetAnchoredPosition(parent->anchoredPosition() + glm::vec2(50, 0));
  EXPECT_EQ(child->anchoredPosition(), anchored);
  EXPECT_NEAR(child->position().x, before.x + 50, 1e-3f);
}

}  // namespace

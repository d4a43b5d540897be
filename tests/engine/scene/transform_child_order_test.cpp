/*
 * Sorts four children of one parent by float keys and checks the resulting order by name. Key
 * number i belongs to the child at sibling position i at the time of the call. Later moves and
 * parent links are checked too, to show that sorting leaves the hierarchy intact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

using namespace engine;

namespace {

class TransformChildOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = GameObject::Create("p")->transform();
    for (const char* name : {"c0", "c1", "c2", "c3"})
      children.push_back(GameObject::Create(name, parent)->transform());
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i)
      names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
  }

  Transform* parent = nullptr;
  // Stays in creation order whatever the sibling order becomes, so children[i] is always the one
  // named "ci".
  std::vector<Transform*> children;
};

TEST_F(TransformChildOrderTest, SortsByKeyStablyWithNaNLastAndReversesWholly) {
  const float nan = std::nanf("");
  struct Case {
    std::vector<float> keys;
    bool reversed;
    std::vector<std::string> names;
  };
  // Keys 3, 1, 2, 1 put c1 before c3 because equal keys keep their order. Reversing flips the
  // finished list, ties included, so c3 then comes before c1. NaN keys go last, in their original
  // order.
  const Case cases[] = {
      {{3, 1, 2, 1}, false, {"c1", "c3", "c2", "c0"}},
      {{3, 1, 2, 1}, true, {"c0", "c2", "c3", "c1"}},
      {{nan, 2, nan, 1}, false, {"c3", "c1", "c0", "c2"}},
      {{0, 1, 2, 3}, false, {"c0", "c1", "c2", "c3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.names));
    // Keys go by the current order, so each case starts from the same one.
    for (int i = 0; i < 4; ++i) children[i]->SetSiblingIndex(i);
    ASSERT_TRUE(parent->SortChildren(c.keys, c.reversed));
    EXPECT_EQ(Names(), c.names);
  }
}

TEST_F(TransformChildOrderTest, SortedChildrenStayOwnedOnceAndAWrongKeyCountMovesNothing) {
  ASSERT_TRUE(parent->SortChildren(std::vector<float>{4, 3, 2, 1}));
  // Key 4 is the largest, so c0 moves from the first place to the last.
  EXPECT_EQ(children[0]->GetSiblingIndex(), 3);
  for (Transform* child : children) EXPECT_EQ(child->parent(), parent);
  // Owners were handed over, not copied: a later move still finds each child once.
  children[1]->SetAsFirstSibling();
  EXPECT_EQ(Names(), (std::vector<std::string>{"c1", "c3", "c2", "c0"}));
  // One key too few and one too many for four children: both are refused before anything moves.
  for (const std::vector<float>& keys : {std::vector<float>{1, 2, 3}, std::vector<float>(5, 0)}) {
    EXPECT_FALSE(parent->SortChildren(keys)) << keys.size() << " keys";
    EXPECT_EQ(Names(), (std::vector<std::string>{"c1", "c3", "c2", "c0"}));
  }
}

}  // namespace

#include <gtest/gtest.h>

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
  std::vector<Transform*> children;
};

TEST_F(TransformChildOrderTest, TakesThePermutationAndKeepsEveryChildAlive) {
  ASSERT_TRUE(parent->SetChildOrder(children));
  EXPECT_EQ(Names(), (std::vector<std::string>{"c0", "c1", "c2", "c3"}));
  const std::vector<Transform*> order = {children[2], children[0], children[3], children[1]};
  ASSERT_TRUE(parent->SetChildOrder(order));
  EXPECT_EQ(Names(), (std::vector<std::string>{"c2", "c0", "c3", "c1"}));
  EXPECT_EQ(children[3]->GetSiblingIndex(), 2);
  for (Transform* child : children) EXPECT_EQ(child->parent(), parent);
  // Owners were handed over, not copied: a later move still finds each child once.
  children[1]->SetAsFirstSibling();
  EXPECT_EQ(Names(), (std::vector<std::string>{"c1", "c2", "c0", "c3"}));
}

TEST_F(TransformChildOrderTest, RefusesAnythingButEachChildOnce) {
  Transform* stranger = GameObject::Create("stranger")->transform();
  Transform* grandchild = GameObject::Create("g", children[0])->transform();
  const std::vector<std::vector<Transform*>> bad = {
      {children[0], children[1], children[2]},
      {children[0], children[1], children[2], children[3], children[0]},
      {children[0], children[0], children[2], children[3]},
      {children[0], children[1], children[2], stranger},
      {children[0], children[1], children[2], grandchild},
      {children[0], children[1], children[2], nullptr},
  };
  for (const auto& order : bad) {
    EXPECT_FALSE(parent->SetChildOrder(order)) << order.size() << " entries";
    EXPECT_EQ(Names(), (std::vector<std::string>{"c0", "c1", "c2", "c3"}));
  }
}

}  // namespace

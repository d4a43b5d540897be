/*
 * Small object hierarchies are built, changed through their transforms and read back in world or
 * local terms. The first tests cover how a parent's position, rotation and scale reach its
 * children, and how setting a world value is turned back into a local one. The later ones cover
 * changes to the hierarchy: a new parent, the order of siblings and a refused cycle. Positions and
 * angles are compared with a tolerance, since they come out of float matrix and quaternion work.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace {

class TransformTest : public EngineTest {};

// All three components must lie within 0.001 of each other; both vectors are printed when one does
// not.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-3f)))
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

TEST_F(TransformTest, WorldPositionComposesParentRotationAndScale) {
  auto* parent = GameObject::Create("parent")->transform();
  auto* child = GameObject::Create("child", parent)->transform();
  parent->SetLocalPosition({100, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  child->SetLocalPosition({10, 0, 0});
  // The child's offset is scaled first, then turned, then moved: (10, 0, 0) becomes (20, 0, 0),
  // then (0, 20, 0), then (100, 20, 0).
  ExpectNear(child->position(), {100, 20, 0});
  child->SetPosition({0, 0, 0});
  ExpectNear(child->position(), {0, 0, 0});
  // The same steps undone in reverse: the world offset from the parent is (-100, 0, 0), turning it
  // back by 90 degrees gives (0, 100, 0), and halving it gives (0, 50, 0).
  ExpectNear(child->localPosition(), {0, 50, 0});
}

TEST_F(TransformTest, WorldRotationFollowsEveryAncestorsTurn) {
  auto* root = GameObject::Create("root")->transform();
  auto* middle = GameObject::Create("middle", root)->transform();
  auto* leaf = GameObject::Create("leaf", middle)->transform();
  leaf->SetLocalEulerAngles({0, 0, 10});
  ExpectNear(leaf->eulerAngles(), {0, 0, 10});
  // Read once, then the ancestors turn: the kept world rotation must not be reused.
  root->SetLocalEulerAngles({0, 0, 30});
  middle->SetLocalEulerAngles({0, 0, 5});
  ExpectNear(leaf->eulerAngles(), {0, 0, 45});
  auto* other = GameObject::Create("other")->transform();
  other->SetLocalEulerAngles({0, 180, 0});
  // With false, middle keeps its local turn of 5, so leaf ends up at 5 + 10 = 15 degrees about z
  // under a half turn about y.
  middle->SetParent(other, false);
  ExpectNear(leaf->eulerAngles(), Transform::QuatToEuler(Transform::EulerToQuat({0, 180, 0}) *
                                                         Transform::EulerToQuat({0, 0, 15})));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  for (const glm::vec3& e : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(0, 180, 0),
                             glm::vec3(10, 350, 270), glm::vec3(90, 0, 0)}) {
    auto* t = GameObject::Create("t")->transform();
    t->SetLocalEulerAngles(e);
    // Different angle triples can describe one rotation, so the angles read back are turned into a
    // quaternion instead of being compared directly.
    const glm::quat back = Transform::EulerToQuat(t->localEulerAngles());
    // Same rotation, whichever sign the quaternion takes.
    EXPECT_NEAR(std::abs(glm::dot(back, t->localRotation())), 1.0f, 1e-4f) << e.x << e.y << e.z;
  }
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesOnRequest) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  a->SetLocalPosition({50, 50, 0});
  b->SetLocalPosition({10, 0, 0});
  b->SetParent(a, true);
  ExpectNear(b->position(), {10, 0, 0});
  // Detaching with true makes the world position (10, 0, 0) the local one again, which the next
  // call, with false, then has to keep.
  b->SetParent(nullptr, true);
  b->SetParent(a, false);
  ExpectNear(b->localPosition(), {10, 0, 0});
  ExpectNear(b->position(), {60, 50, 0});
}

TEST_F(TransformTest, SiblingIndexReordersChildren) {
  auto* parent = GameObject::Create("p")->transform();
  auto* c0 = GameObject::Create("c0", parent)->transform();
  auto* c1 = GameObject::Create("c1", parent)->transform();
  auto* c2 = GameObject::Create("c2", parent)->transform();
  c2->SetSiblingIndex(0);
  EXPECT_EQ(parent->GetChild(0), c2);
  EXPECT_EQ(c0->GetSiblingIndex(), 1);
  // Moving c2 from the front to the back closes the gap it leaves, so c1 goes from index 2 back to
  // 1.
  c2->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(2), c2);
  EXPECT_EQ(c1->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ParentingIntoOwnDescendantIsRefused) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b", a)->transform();
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

}  // namespace

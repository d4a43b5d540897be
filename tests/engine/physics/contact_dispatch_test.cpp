#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_test_objects.h"

using namespace engine;

namespace {

using Entries = std::vector<std::string>;

class ContactDispatchTest : public EngineTest {};

GameObject* MakeGate() {
  auto* gate = GameObject::Create("gate");
  gate->transform()->SetPosition({1000, 500, 0});
  auto* box = gate->AddComponent<BoxCollider2D>();
  box->SetSize({40, 400});
  box->SetIsTrigger(true);
  return gate;
}

// Contacts met while no handler exists anywhere go unreported, yet a handler that joins while
// the contact lasts still hears it end, as it would had the start been reported to nobody.
TEST_F(ContactDispatchTest, HandlerJoiningAnOngoingContactHearsItsEnd) {
  GameObject* gate = MakeGate();
  GameObject* ball = MakeBall("ball", {800, 500}, {400, 0});
  GameObject::Destroy(ball->GetComponent<ContactJournal>());
  Application::StepSeconds(0.5f);
  ASSERT_EQ(ICollisionHandler2D::liveCount(), 0);
  // In the gate now.
  ASSERT_GT(ball->transform()->position().x, 960);
  ASSERT_LT(ball->transform()->position().x, 1040);

  auto* journal = gate->AddComponent<ContactJournal>();
  Application::StepSeconds(0.5f);
  EXPECT_GT(ball->transform()->position().x, 1150);
  EXPECT_EQ(journal->entries, (Entries{"trigger exit ball"}));
  EXPECT_EQ(ICollisionHandler2D::liveCount(), 1);
}

}  // namespace

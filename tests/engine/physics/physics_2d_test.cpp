/*
 * Sends balls at each other, at walls and through triggers, then checks both where they end up and
 * which contacts their journals recorded. Distances follow from speed and time, as no gravity acts
 * by default, so a ball that met nothing is told from one that was stopped by its position alone.
 * Layer rules and gravity are global to Physics2D and last until Application::Shutdown, which the
 * fixture calls around each test.
 */
#include "engine/physics/physics_2d.h"

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_test_objects.h"

using namespace engine;

namespace {

using Entries = std::vector<std::string>;

class Physics2DTest : public EngineTest {};

float X(GameObject* object) {
  return object->transform()->position().x;
}

// A pair of layers and whether collisions between them are switched off.
struct LayerCase {
  int leftLayer;
  int rightLayer;
  bool ignored;
};

TEST_F(Physics2DTest, BallsMeetOrPassThroughEachOtherByTheirLayers) {
  const LayerCase cases[] = {{0, 0, false}, {3, 5, false}, {3, 5, true}, {8, 8, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.leftLayer << "/" << c.rightLayer << " ignored " << c.ignored);
    // Clears the balls and layer rules of the previous case. It must come before
    // IgnoreLayerCollision, because Shutdown would wipe that setting too.
    Application::Shutdown();
    Physics2D::IgnoreLayerCollision(c.leftLayer, c.rightLayer, c.ignored);
    auto* left = MakeBall("left", {800, 500}, {300, 0}, c.leftLayer);
    auto* right = MakeBall("right", {1100, 500}, {-300, 0}, c.rightLayer);
    Application::StepSeconds(1.0f);

    // Unhindered, the balls swap sides within the second: left reaches 1100 and right 800.
    if (c.ignored) {
      EXPECT_GT(X(left), 1000);
      EXPECT_LT(X(right), 900);
      EXPECT_TRUE(left->GetComponent<ContactJournal>()->entries.empty());
    } else {
      // Two discs of radius 20 touch with their centres 40 apart; 39 leaves a pixel for the
      // solver's overlap. They close the 260 px gap at 600 px/s, so they meet after about 0.43 s.
      EXPECT_LT(X(left), X(right) - 39);
      EXPECT_EQ(left->GetComponent<ContactJournal>()->entries, (Entries{"enter right"}));
      EXPECT_EQ(right->GetComponent<ContactJournal>()->entries, (Entries{"enter left"}));
    }
  }
}

TEST_F(Physics2DTest, IgnoringLayersThatTouchSeparatesThemAtTheNextStep) {
  auto* left = MakeBall("left", {800, 500}, {300, 0}, 1);
  auto* right = MakeBall("right", {1100, 500}, {-300, 0}, 2);
  Application::StepSeconds(1.0f);
  ASSERT_LT(X(left), X(right));

  Physics2D::IgnoreLayerCollision(1, 2);
  // The collision took the balls' speed, so both are driven at each other again. Their order on
  // the x axis shows whether they got through.
  left->GetComponent<Rigidbody2D>()->SetVelocity({300, 0});
  right->GetComponent<Rigidbody2D>()->SetVelocity({-300, 0});
  // Read back at once, though the bodies take it only as the next step begins.
  EXPECT_EQ(left->GetComponent<Rigidbody2D>()->velocity(), glm::vec2(300, 0));
  Application::StepSeconds(1.0f);
  EXPECT_GT(X(left), X(right));
  EXPECT_EQ(left->GetComponent<ContactJournal>()->entries, (Entries{"enter right", "exit right"}));
}

TEST_F(Physics2DTest, WallWithoutARigidbodyStopsBallsWhereverItWasLastMoved) {
  auto* wall = GameObject::Create("wall");
  wall->transform()->SetPosition({1000, 500, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize({20, 400});
  Application::StepFrames(1);
  // Moved while on, then off and on again and moved once more: it stands at the last place.
  wall->transform()->SetPosition({1200, 500, 0});
  wall->SetActive(false);
  wall->SetActive(true);
  wall->transform()->SetPosition({1400, 500, 0});
  auto* ball = MakeBall("ball", {800, 500}, {400, 0});
  Application::StepSeconds(2.0f);
  // The ball's centre stops short of 1400 by half the wall's width, 10, and its own radius, 20.
  // Getting there also proves that no shape was left standing at 1000 or 1200, both of which lie
  // on its way.
  EXPECT_NEAR(X(ball), 1400 - 10 - 20, 2);
  EXPECT_EQ(ball->GetComponent<ContactJournal>()->entries, (Entries{"enter wall"}));
}

TEST_F(Physics2DTest, TriggerReportsEnterAndExitToBothSidesWithoutStoppingTheBody) {
  auto* gate = GameObject::Create("gate");
  gate->transform()->SetPosition({1000, 500, 0});
  auto* gateJournal = gate->AddComponent<ContactJournal>();
  auto* box = gate->AddComponent<BoxCollider2D>();
  box->SetSize({40, 400});
  box->SetIsTrigger(true);
  auto* ball = MakeBall("ball", {800, 500}, {400, 0});

  // At 400 px/s the ball's centre is at 1000 now, in the middle of the gate. It is clear of it at
  // 1040, once its trailing edge passes 1020, and is near 1200 after the second half.
  Application::StepSeconds(0.5f);
  EXPECT_EQ(gateJournal->entries, (Entries{"trigger enter ball"}));
  Application::StepSeconds(0.5f);
  EXPECT_GT(X(ball), 1150);
  EXPECT_EQ(gateJournal->entries, (Entries{"trigger enter ball", "trigger exit ball"}));
  EXPECT_EQ(ball->GetComponent<ContactJournal>()->entries,
            (Entries{"trigger enter gate", "trigger exit gate"}));
}

TEST_F(Physics2DTest, HandlerMayDestroyAndDeactivateObjectsDuringTheNotification) {
  // Destroys the other party and switches off its own object from inside the callback, so both
  // bodies of the contact go away while it is still being reported.
  class Breaker : public Behaviour, public ICollisionHandler2D {
    void OnCollisionEnter2D(const Collision2D& c) override {
      GameObject::Destroy(c.collider->gameObject());
      gameObject()->SetActive(false);
    }
  };
  auto* left = MakeBall("left", {800, 500}, {300, 0});
  left->AddComponent<Breaker>();
  MakeBall("right", {1100, 500}, {-300, 0});
  Application::StepSeconds(1.0f);
  // Both ways out count: the right ball is destroyed, and the left one still exists but is
  // inactive.
  EXPECT_EQ(Physics2D::bodyCount(), 0);
  EXPECT_EQ(GameObject::Find("right"), nullptr);
}

TEST_F(Physics2DTest, ShutdownRestoresTheDefaultSettings) {
  Physics2D::IgnoreLayerCollision(4, 9);
  Physics2D::SetGravity({0, -981});
  // Asked with the layers swapped, as the rule holds for the pair in either order.
  ASSERT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 4));
  Application::Shutdown();
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 4));
  EXPECT_EQ(Physics2D::gravity(), glm::vec2(0.0f));
}

}  // namespace

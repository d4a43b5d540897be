/*
 * Checks that a rigidbody and its transform stay in agreement, whichever of them is moved, and
 * that bodies enter and leave the simulation cleanly. Tests place balls, step the application by
 * frames of 1/60 s and compare the result with speed times time. Positions and velocities are in
 * canvas pixels throughout; only the sleep test looks beneath, at Box2D's own body in metres.
 * Tests that loop over cases shut the engine down between them so that each starts with an empty
 * world.
 */
#include "engine/physics/rigidbody_2d.h"

#include <string>
#include <vector>

#include <box2d/b2_body.h>
#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_test_objects.h"
#include "engine/physics/physics_world.h"

using namespace engine;

namespace {

class Rigidbody2DTest : public EngineTest {};

glm::vec2 Position(GameObject* object) {
  return glm::vec2(object->transform()->position());
}

// One run: the velocity given, the two scales that might distort it, and the distance expected
// after `frames` frames.
struct TravelCase {
  glm::vec2 velocity;
  float timeScale;
  float parentScale;
  int frames;
  glm::vec2 travelled;
};

TEST_F(Rigidbody2DTest, VelocityMovesTheBodyByWholeFixedStepsOfScaledTime) {
  const TravelCase cases[] = {
      {{120, 0}, 1.0f, 1.0f, 30, {60, 0}},
      {{-90, 45}, 1.0f, 1.0f, 60, {-90, 45}},
      {{120, 0}, 0.5f, 1.0f, 60, {60, 0}},
      {{0, 300}, 0.0f, 1.0f, 60, {0, 0}},
      // Velocities are canvas px/s whatever the parent's scale.
      {{100, -50}, 1.0f, 2.5f, 60, {100, -50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << " parent " << c.parentScale);
    Application::Shutdown();
    auto* lane = GameObject::Create("lane");
    lane->transform()->SetPosition({300, 200, 0});
    lane->transform()->SetLocalScale(glm::vec3(c.parentScale));
    auto* ball = MakeBall("ball", {0, 0}, c.velocity);
    ball->transform()->SetParent(lane->transform());
    // The position is set in world terms after the parent is in place, so every case starts at
    // (700, 500) whatever the lane's offset and scale.
    ball->transform()->SetPosition({700, 500, 0});
    Time::SetTimeScale(c.timeScale);

    // Half a second at 120 px/s gives 60 px, and so does a full second at half time scale. At time
    // scale 0 nothing moves. The parent's factor of 2.5 must not appear in the distance.
    Application::StepFrames(c.frames);
    const glm::vec2 travelled = Position(ball) - glm::vec2(700, 500);
    EXPECT_NEAR(travelled.x, c.travelled.x, 0.01f);
    EXPECT_NEAR(travelled.y, c.travelled.y, 0.01f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().x, Position(ball).x, 0.01f);
  }
}

TEST_F(Rigidbody2DTest, MovingTheTransformPlacesTheBodyThere) {
  auto* ball = MakeBall("ball", {100, 100}, {60, 0});
  Application::StepFrames(10);
  ball->transform()->SetPosition({1500, 900, 0});
  Application::StepFrames(60);
  // Only the place changes, not the velocity: one second at 60 px/s from 1500 ends at 1560. The 10
  // px covered before the move are gone.
  EXPECT_NEAR(Position(ball).x, 1560, 0.01f);
  EXPECT_NEAR(Position(ball).y, 900, 0.01f);
}

// A body at rest falls asleep; whatever moves it then must still reach Box2D.
TEST_F(Rigidbody2DTest, SleepingBodyFollowsEveryWayItsPlaceIsChanged) {
  enum class Move { Transform, Parent, MovePosition };
  for (Move move : {Move::Transform, Move::Parent, Move::MovePosition}) {
    SCOPED_TRACE(static_cast<int>(move));
    Application::Shutdown();
    auto* lane = GameObject::Create("lane");
    auto* ball = MakeBall("ball", {100, 100}, {0, 0});
    ball->transform()->SetParent(lane->transform());
    auto* body = ball->GetComponent<Rigidbody2D>();
    // Two seconds without motion are ample for Box2D to put the body to sleep. The checks below
    // make sure it really sleeps, or the moves would prove nothing.
    Application::StepFrames(120);
    // The ball's body is the only one in the world, so the head of the list is the right one.
    b2Body* box2d = PhysicsWorld::Get().world().GetBodyList();
    ASSERT_NE(box2d, nullptr);
    ASSERT_FALSE(box2d->IsAwake());

    if (move == Move::Transform) ball->transform()->SetPosition({400, 300, 0});
    // The lane stands at the origin, so moving it by (300, 200) carries the ball from (100, 100)
    // to (400, 300), the same goal as the other two ways.
    if (move == Move::Parent) lane->transform()->SetPosition({300, 200, 0});
    if (move == Move::MovePosition) body->MovePosition({400, 300});
    Application::StepFrames(2);
    EXPECT_NEAR(body->position().x, 400, 0.01f);
    EXPECT_NEAR(body->position().y, 300, 0.01f);
    EXPECT_NEAR(Position(ball).x, 400, 0.01f);
    EXPECT_NEAR(Position(ball).y, 300, 0.01f);
    // Read from Box2D directly, so a transform and wrapper that merely agree with each other are
    // not enough. It counts in metres, hence the conversion to pixels.
    const b2Vec2 metres = box2d->GetPosition();
    EXPECT_NEAR(metres.x * Physics2D::kPixelsPerMetre, 400, 0.01f);
  }
}

TEST_F(Rigidbody2DTest, KinematicMovePositionArrivesInOneStepAndPushesWhatItMeets) {
  auto* pusher = MakeBall("pusher", {500, 500}, {0, 0});
  auto* body = pusher->GetComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  auto* ball = MakeBall("ball", {600, 500}, {0, 0});

  for (int i = 1; i <= 60; ++i) {
    body->MovePosition({500 + 5.0f * i, 500});
    Application::StepFrames(1);
    // A kinematic body is not held back by what it hits, so it reaches each target exactly, even
    // while it is pushing the ball.
    ASSERT_NEAR(body->position().x, 500 + 5.0f * i, 0.01f);
  }
  // The pusher ends at 800 with no velocity left over from its moves. The ball has to be ahead by
  // the two radii, 40 px, less one pixel for overlap.
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  EXPECT_GT(Position(ball).x, 800 + 39);
}

TEST_F(Rigidbody2DTest, BodiesLiveWhileEnabledAndCollidersJoinTheirRigidbody) {
  auto* ball = MakeBall("ball", {500, 500}, {0, 0});
  ball->AddComponent<BoxCollider2D>();
  // Circle and box hang on the rigidbody, so two colliders make one body. Switching the object off
  // and on below changes the count at once, without a step.
  EXPECT_EQ(Physics2D::bodyCount(), 1);

  ball->SetActive(false);
  EXPECT_EQ(Physics2D::bodyCount(), 0);
  ball->SetActive(true);
  EXPECT_EQ(Physics2D::bodyCount(), 1);

  // Without its rigidbody each collider stands as a static shape of its own.
  GameObject::Destroy(ball->GetComponent<Rigidbody2D>());
  Application::StepFrames(1);
  EXPECT_EQ(Physics2D::bodyCount(), 2);

  GameObject::Destroy(ball);
  Application::StepFrames(1);
  EXPECT_EQ(Physics2D::bodyCount(), 0);
}

TEST_F(Rigidbody2DTest, BodyOutOfTheSimulationEndsItsContactsAndStandsStillUntilBackIn) {
  using Entries = std::vector<std::string>;
  auto* left = MakeBall("left", {800, 500}, {300, 0});
  auto* right = MakeBall("right", {1100, 500}, {0, 0});
  auto* body = right->GetComponent<Rigidbody2D>();
  Application::StepSeconds(1.0f);
  ASSERT_EQ(left->GetComponent<ContactJournal>()->entries, (Entries{"enter right"}));

  // The collision may have moved the right ball, so later distances are measured from where it
  // stands now, not from 1100.
  const float stoodAt = Position(right).x;
  body->SetSimulated(false);
  // Given while the body is out, this velocity moves nothing yet, but it is kept: once back in,
  // half a second at -300 px/s accounts for the 150 px checked at the end.
  body->SetVelocity({-300, 0});
  left->GetComponent<Rigidbody2D>()->SetVelocity({300, 0});
  Application::StepSeconds(1.0f);
  // Passed through: the pair ended as the body left, and nothing met it since.
  EXPECT_FLOAT_EQ(Position(right).x, stoodAt);
  EXPECT_GT(Position(left).x, stoodAt + 100);
  EXPECT_EQ(left->GetComponent<ContactJournal>()->entries, (Entries{"enter right", "exit right"}));

  // Moved while out, it comes back where it was put.
  right->transform()->SetPosition({stoodAt, 700, 0});
  // Stepped while the body is still out, so the move is tested across a frame in which the
  // simulation does not carry it.
  Application::StepFrames(1);
  body->SetSimulated(true);
  Application::StepSeconds(0.5f);
  EXPECT_NEAR(Position(right).x, stoodAt - 150, 1);
  EXPECT_NEAR(Position(right).y, 700, 0.01f);
  EXPECT_NEAR(body->position().y, 700, 0.01f);
}

TEST_F(Rigidbody2DTest, MassDecidesWhoPushesWhom) {
  auto* heavy = MakeBall("heavy", {700, 500}, {200, 0});
  heavy->GetComponent<Rigidbody2D>()->SetMass(10);
  auto* light = MakeBall("light", {1000, 500}, {-200, 0});
  Application::StepSeconds(1.5f);
  // Equal masses would bring the opposing speeds of 200 to nothing. A mass of 10 against 1, moving
  // on together, would keep (2000 - 200) / 11, about 164 px/s, so over 100 for both shows that the
  // heavy ball drives the light one back.
  EXPECT_GT(heavy->GetComponent<Rigidbody2D>()->velocity().x, 100);
  EXPECT_GT(light->GetComponent<Rigidbody2D>()->velocity().x, 100);
}

}  // namespace

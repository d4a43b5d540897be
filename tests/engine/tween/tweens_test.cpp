/*
 * The ready-made tweens for transforms and the getter and setter form are played frame by frame
 * and compared with values worked out by hand. Moves, rotations, punches, shakes and jumps are
 * checked both on the way and at the end, where most must land exactly on their value and not just
 * near it. The other tests cover settings shared by tweens, such as delay, loops, relative and
 * reversed play, unscaled time and the end that follows when a target is destroyed.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/tween/tween_test_support.h"

using namespace engine;

namespace {

class TweensTest : public TweenTest {};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
      << actual << " vs " << expected;
}

// The dot product of two unit quaternions is the cosine of half the angle between them. Its
// absolute value is taken because q and -q are the same rotation, and the limit of 1 keeps a
// rounding error from making acos return NaN.
float Angle(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(TweensTest, MoveReachesItsEndExactlyOnTheFrameItsDurationIsPlayed) {
  struct Case {
    float duration;
    int frames;
  };
  // The frame counts are the durations times 60. A frame time of 1/60 is not exact in a float, yet
  // the sum must neither fall a frame short nor finish a frame early.
  for (const Case& c : {Case{1.0f, 60}, Case{0.5f, 30}, Case{0.2f, 12}, Case{2.5f, 150}}) {
    Application::Shutdown();
    Transform* parent = MakeTransform();
    parent->SetLocalPosition({100, 0, 0});
    Transform* world = MakeTransform(parent);
    Transform* local = MakeTransform(parent);
    const glm::vec3 end(7, -3, 2);
    // The parent stands at x = 100, so the world move ends at a local x of -93 while the local
    // move ends at 7.
    Tween move = Tweens::Move(world, end, c.duration);
    Tweens::LocalMove(local, end, c.duration);
    Application::StepFrames(c.frames - 1);
    EXPECT_TRUE(move.IsActive()) << c.duration;
    EXPECT_NE(local->localPosition(), end) << c.duration;
    Application::StepFrames(1);
    EXPECT_FALSE(move.IsActive()) << c.duration;
    // The world position is recomputed through the parent and may be off by rounding; the local
    // one is stored as given and must match exactly.
    ExpectNear(world->position(), end);
    EXPECT_EQ(local->localPosition(), end) << c.duration;
  }
}

TEST_F(TweensTest, DelayHoldsTheTweenAndItsStartIsReadWhenTheDelayEnds) {
  float value = 0;
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear);
  PlaySeconds(0.25f);
  EXPECT_EQ(value, 0);
  // Changed during the delay: if the start had been read when the tween was made, it would run
  // from 0 and reach 5 at the halfway point, not (4 + 10) / 2 = 7.
  value = 4;
  PlaySeconds(0.25f + 0.5f);
  EXPECT_NEAR(value, 7, 1e-3f);
  PlaySeconds(0.5f);
  EXPECT_EQ(value, 10);
}

TEST_F(TweensTest, LoopsRestartFromTheStartValue) {
  float value = 0;
  int completions = 0;
  Tween finite = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(3)
                     .OnComplete([&] { ++completions; });
  float forever = 0;
  Tween endless = Tweens::To([&] { return forever; }, [&](float v) { forever = v; }, 1, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1);
  PlaySeconds(0.25f);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  PlaySeconds(0.5f);  // halfway through the second loop
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  // This brings the time to 1.5 seconds, the end of three loops of 0.5. The value stays at the end
  // of the last loop and is not put back to 0.
  PlaySeconds(0.75f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(finite.IsActive());
  // The time is now 11.75 seconds, or 23.5 loops, so the endless tween is again halfway.
  PlaySeconds(10.25f);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_NEAR(forever, 0.5f, 1e-3f);
}

TEST_F(TweensTest, PunchSwingsOutAndEndsExactlyAtTheStart) {
  Transform* position = MakeTransform();
  Transform* scale = MakeTransform();
  Transform* rotation = MakeTransform();
  position->SetLocalPosition({3, 4, 5});
  scale->SetLocalScale({2, 2, 2});
  rotation->SetLocalEulerAngles({0, 0, 30});
  const glm::quat startRotation = rotation->localRotation();
  Tweens::PunchPosition(position, {10, 0, 0}, 1);
  Tweens::PunchScale(scale, {0, 1, 0}, 1, 4, 0);
  Tweens::PunchRotation(rotation, {0, 0, 20}, 1);
  // A punch leaves its start and comes back, so the end alone would not show that it moved. The
  // extremes are collected over all 60 frames instead.
  float furthest = 0;
  float lowestScale = 2;
  float widestTurn = 0;
  for (int frame = 0; frame < kFps; ++frame) {
    Application::StepFrames(1);
    furthest = std::max(furthest, std::abs(position->localPosition().x - 3));
    lowestScale = std::min(lowestScale, scale->localScale().y);
    widestTurn = std::max(widestTurn, Angle(rotation->localRotation(), startRotation));
  }
  // The swing must pass half of the punch of 10 but never go beyond it.
  EXPECT_GT(furthest, 5);
  EXPECT_LE(furthest, 10);
  // Elasticity 0: never below the start.
  EXPECT_GE(lowestScale, 2);
  EXPECT_GT(widestTurn, 10);
  EXPECT_EQ(position->localPosition(), glm::vec3(3, 4, 5));
  EXPECT_EQ(scale->localScale(), glm::vec3(2, 2, 2));
  // The rotation is compared by angle, with a small allowance, while position and scale must
  // return to their exact start.
  EXPECT_LT(Angle(rotation->localRotation(), startRotation), 0.01f);
}

TEST_F(TweensTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
  // A fixed seed makes the shake the same in each run, so the check that it moves by more than 1
  // cannot depend on luck.
  Random::Seed(7);
  Transform* position = MakeTransform();
  Transform* rotation = MakeTransform();
  position->SetLocalPosition({1, 2, 3});
  const glm::vec3 strength(5, 2, 0);
  Tweens::ShakePosition(position, strength, 0.8f);
  Tweens::ShakeRotation(rotation, glm::vec3(0, 0, 45), 0.8f);
  float furthest = 0;
  // A duration of 0.8 seconds is 48 frames.
  for (int frame = 0; frame < 48; ++frame) {
    Application::StepFrames(1);
    const glm::vec3 offset = position->localPosition() - glm::vec3(1, 2, 3);
    // The limit holds for each axis on its own. The strength along z is 0, so z may differ by no
    // more than the rounding allowance.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(offset), strength + 1e-4f))) << offset;
    furthest = std::max(furthest, glm::length(offset));
  }
  EXPECT_GT(furthest, 1);
  EXPECT_EQ(position->localPosition(), glm::vec3(1, 2, 3));
  EXPECT_LT(Angle(rotation->localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(TweensTest, JumpArcsOverTheWayAndLandsExactlyOnItsEnd) {
  Transform* t = MakeTransform();
  const glm::vec3 end(12, 0, 0);
  // Two jumps of height 3 share one second and 12 units, so each arc takes 0.5 seconds and covers
  // 6 units.
  Tweens::Jump(t, end, 3, 2, 1).SetEase(Ease::Linear);
  PlaySeconds(0.25f);
  ExpectNear(t->position(), {3, 3, 0}, 1e-3f);  // top of the first arc
  PlaySeconds(0.25f);
  ExpectNear(t->position(), {6, 0, 0}, 1e-3f);  // down between the two
  // At 0.625 seconds the second arc is a quarter done, where a parabola of height 3 stands at 4 *
  // 3 * 0.25 * 0.75 = 2.25.
  PlaySeconds(0.125f);
  EXPECT_GT(t->position().y, 2);
  PlaySeconds(0.375f);
  EXPECT_EQ(t->position(), end);
}

TEST_F(TweensTest, RotateTurnsTheShortWayRound) {
  Transform* world = MakeTransform();
  Transform* local = MakeTransform();
  world->SetEulerAngles({0, 0, 350});
  local->SetLocalEulerAngles({0, 0, 10});
  Tweens::Rotate(world, {0, 0, 30}, 1).SetEase(Ease::Linear);
  Tweens::LocalRotate(local, {0, 0, 270}, 1).SetEase(Ease::Linear);
  // From 350 to 30 the short way is 40 degrees up through 0, with 10 in the middle. From 10 to 270
  // it is 100 degrees down, with -40, read as 320, in the middle. The long way would give 190 and
  // 140.
  PlaySeconds(0.5f);
  EXPECT_NEAR(world->eulerAngles().z, 10, 0.01f);
  EXPECT_NEAR(local->localEulerAngles().z, 320, 0.01f);
  PlaySeconds(0.5f);
  EXPECT_NEAR(world->eulerAngles().z, 30, 0.01f);
  EXPECT_NEAR(local->localEulerAngles().z, 270, 0.01f);
}

TEST_F(TweensTest, GetterSetterTweensBlendVectorsAndColours) {
  glm::vec2 anchor(0, 0);
  glm::vec4 colour(1, 1, 1, 0);
  Tweens::To([&] { return anchor; }, [&](glm::vec2 v) { anchor = v; }, glm::vec2(10, -20), 1)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0, 0.5f, 1, 1), 1)
      .SetEase(Ease::Linear);
  // Each component is blended by itself: green goes from 1 to 0.5 and so stands at 0.75 halfway,
  // while blue starts and ends at 1.
  PlaySeconds(0.5f);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(anchor, glm::vec2(5, -10), 1e-3f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(colour, glm::vec4(0.5f, 0.75f, 1, 0.5f), 1e-3f)));
  PlaySeconds(0.5f);
  EXPECT_EQ(anchor, glm::vec2(10, -20));
  EXPECT_EQ(colour, glm::vec4(0, 0.5f, 1, 1));
}

TEST_F(TweensTest, RelativeEndIsAnOffsetAndFromPlaysBackToTheCurrentValue) {
  Transform* relative = MakeTransform();
  Transform* from = MakeTransform();
  relative->SetLocalPosition({5, 5, 0});
  from->SetLocalScale({2, 2, 2});
  Tweens::LocalMove(relative, {1, -1, 0}, 0.5f).SetRelative();
  Tweens::Scale(from, 0.0f, 0.5f).From();
  // Checked before any frame is played: From has to put the target on the given value at once, or
  // the old scale would be visible until the first step.
  EXPECT_EQ(from->localScale(), glm::vec3(0));
  // The relative end is added to the start, (5 + 1, 5 - 1), and the reversed tween finishes on the
  // scale it found.
  PlaySeconds(0.5f);
  EXPECT_EQ(relative->localPosition(), glm::vec3(6, 4, 0));
  EXPECT_EQ(from->localScale(), glm::vec3(2));
}

TEST_F(TweensTest, UnscaledTweenPlaysAtTimeScaleZeroWhileAScaledOneFreezes) {
  Transform* scaled = MakeTransform();
  Transform* unscaled = MakeTransform();
  Tweens::LocalMove(scaled, {1, 0, 0}, 0.5f);
  Tween real = Tweens::LocalMove(unscaled, {1, 0, 0}, 0.5f).SetUpdate(true);
  Time::SetTimeScale(0);
  PlaySeconds(0.5f);
  EXPECT_EQ(scaled->localPosition(), glm::vec3(0));
  EXPECT_EQ(unscaled->localPosition(), glm::vec3(1, 0, 0));
  EXPECT_FALSE(real.IsActive());
  Time::SetTimeScale(1);
  // The frozen tween lost none of its time while the scale was 0, so it now needs its whole half
  // second.
  PlaySeconds(0.5f);
  EXPECT_EQ(scaled->localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(TweensTest, TweenOnADestroyedTargetEndsWithoutCallingBack) {
  Transform* moved = MakeTransform();
  Transform* faded = MakeTransform();
  int calls = 0;
  float alpha = 1;
  Tween move =
      Tweens::Move(moved, {10, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  // This tween writes to a float, so nothing but SetTarget ties it to the object whose destruction
  // ends it.
  Tween fade = Tweens::To([&] { return alpha; },
                          [&](float v) {
                            alpha = v;
                            ++calls;
                          },
                          0, 1)
                   .SetTarget(faded->gameObject());
  PlaySeconds(0.5f);
  GameObject::Destroy(moved->gameObject());
  GameObject::Destroy(faded->gameObject());
  // Taken after the targets are destroyed and before the next frame, so even one further setter,
  // update or completion call would show.
  const int callsBefore = calls;
  PlaySeconds(1);
  EXPECT_EQ(calls, callsBefore);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace

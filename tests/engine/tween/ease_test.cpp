/*
 * Eases are evaluated as plain functions of a progress from 0 to 1, with no tween or frame loop
 * involved. One test walks the enum to check both ends of each curve, the next compares points in
 * between with values worked out by hand, and the last passes shape parameters in place of the
 * defaults.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Leaves room for float rounding in the powers, roots and sines.
constexpr float kTolerance = 1e-5f;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop counts on the enum values running from 0 without gaps and on Flash being the last; an
  // ease placed after Flash would not be reached.
  for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EvaluateEase(ease, 0), 0, kTolerance) << "ease " << i;
    EXPECT_NEAR(EvaluateEase(ease, 1), 1, kTolerance) << "ease " << i;
  }
}

TEST(Ease, FollowsTheStandardEquationsInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The two halves of an in-out ease mirror each other, so both are worth a point: InOutQuad gives
  // 2 * 0.25 * 0.25 = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, 0.5f * (1 - std::sqrt(0.5f))},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.75f, 0.984375f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.25f, 0.5f * (1 - std::sqrt(0.75f))},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      // One blink: up, down, up again in thirds.
      {Ease::Flash, 1.0f / 3, 1},
      {Ease::Flash, 0.5f, 0.5f},
      {Ease::Flash, 2.0f / 3, 0},
  };
  // The message names the ease by its enum number and the point, since one loop serves the whole
  // table.
  for (const Case& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, kTolerance)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, ShapeParametersChangeOvershootAndBlinks) {
  // No overshoot turns OutBack into OutCubic.
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, {0, 0}), 0.875f, kTolerance);
  // Two blinks: five strokes of 0.2, back at 0 after the second and at 1 after the third.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.4f, {2, 0}), 0, kTolerance);
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.6f, {2, 0}), 1, kTolerance);
  // With two blinks there are five strokes, and an odd number of strokes starting upwards finishes
  // at 1.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 1, {2, 0}), 1, kTolerance);
}

}  // namespace

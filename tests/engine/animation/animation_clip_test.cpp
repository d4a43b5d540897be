/*
 * Checks the value of a keyed track before, between, on and after its keys, with linear and smooth
 * interpolation.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct EvaluateCase {
  Interpolation interpolation;
  float time;
  float expected;
};

TEST(AnimationTrack, EvaluateInterpolatesBetweenKeysAndHoldsOutside) {
  // At t 0.875 a quarter of the way from the key at 0.5 to the one at 2.0 has passed, so linear
  // gives 2 + 8 * 0.25 = 4. Smooth eases that quarter to 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, giving
  // 3.25.
  const EvaluateCase cases[] = {
      {Interpolation::Linear, -1.0f, 2.0f},  {Interpolation::Linear, 0.5f, 2.0f},
      {Interpolation::Linear, 0.875f, 4.0f}, {Interpolation::Linear, 1.25f, 6.0f},
      {Interpolation::Linear, 2.0f, 10.0f},  {Interpolation::Linear, 2.5f, 8.0f},
      {Interpolation::Linear, 9.0f, 6.0f},   {Interpolation::Smooth, 0.875f, 3.25f},
      {Interpolation::Smooth, 2.5f, 8.0f},   {Interpolation::Smooth, 2.75f, 6.625f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "t " << c.time << " smooth " << (c.interpolation == Interpolation::Smooth));
    AnimationTrack track;
    track.interpolation = c.interpolation;
    track.keys = {{0.5f, glm::vec3(2.0f)}, {2.0f, glm::vec3(10.0f)}, {3.0f, glm::vec3(6.0f)}};
    const glm::vec3 value = track.Evaluate(c.time);
    EXPECT_FLOAT_EQ(value.x, c.expected);
    EXPECT_FLOAT_EQ(value.z, c.expected);
  }
}

}  // namespace

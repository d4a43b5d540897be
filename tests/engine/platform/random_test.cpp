/*
 * Checks that random draws repeat for a given seed, stay inside their bounds and spread over them.
 * All draws come from one shared generator that Random::Seed restarts, so each test seeds first
 * and its results depend on the exact order of the calls after that. The fixed seeds also make the
 * statistical checks give the same result on every run.
 */
#include "engine/platform/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Mixes four kinds of draw, so the sequences differ if any one of them does not follow the seed.
std::vector<float> Draws(std::uint64_t seed) {
  Random::Seed(seed);
  std::vector<float> draws;
  for (int i = 0; i < 8; ++i) {
    draws.push_back(Random::Value());
    draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    draws.push_back(Random::Range(-5.0f, 5.0f));
    draws.push_back(Random::InsideUnitSphere().x);
  }
  return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomTest, SequenceForASeedNeverChanges) {
  // Replays store only the seed, so the mapping from seed to values is part of the save format.
  Random::Seed(2026);
  // An extra draw or a different order before these lines would shift the values that follow.
  EXPECT_EQ(Random::Range(0, 1000000), 801901);
  EXPECT_EQ(Random::Range(0, 1000000), 971720);
  EXPECT_FLOAT_EQ(Random::Value(), 0.48459682f);
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndCoversTheRest) {
  Random::Seed(7);
  // {5, 6} leaves a single possible value, and the last two rows touch both ends of int, where
  // careless arithmetic on the bounds would overflow.
  const struct {
    int min, max;
  } cases[] = {{0, 7}, {-3, 3}, {5, 6}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ")");
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
      const int value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // A half-open range holds max - min values: [-3, 3) gives the six from -3 to 2. With at most
    // seven values, 500 draws are plenty to meet each one.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.max) - c.min));
  }
  // The width of this range is 2^32 - 1, which does not fit in an int.
  for (int i = 0; i < 200; ++i) {
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
  // An empty or reversed range returns its minimum.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(RandomTest, FloatRangesStayInsideTheirBounds) {
  Random::Seed(11);
  const struct {
    // Unlike the int ranges, the maximum itself is allowed here. The width of the fourth row,
    // 6e38, is more than a float can hold, and in the last row both bounds are equal.
    float min, max;
  } cases[] = {{0.0f, 1.0f}, {-2.5f, 7.25f}, {1e-8f, 3e-8f}, {-3e38f, 3e38f}, {4.0f, 4.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << "]");
    // Each starts at the opposite bound, so the first draw replaces it.
    float lowest = c.max;
    float highest = c.min;
    for (int i = 0; i < 2000; ++i) {
      const float value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LE(value, c.max);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    // Draws spread over the range rather than clumping at one end.
    EXPECT_LE(lowest, c.min + (c.max - c.min) * 0.05f);
    EXPECT_GE(highest, c.max - (c.max - c.min) * 0.05f);
  }
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    sum += value;
  }
  // The mean of 10000 even draws strays from 0.5 by about 0.003, so 0.02 leaves ample room yet
  // still catches a skewed generator.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RandomTest, GeometricDrawsLieWhereTheySayAndSpreadAround) {
  Random::Seed(5);
  glm::vec3 insideSum(0), onSum(0);
  glm::vec2 circleSum(0);
  float farthestInside = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const glm::vec2 circle = Random::InsideUnitCircle();
    const glm::vec3 inside = Random::InsideUnitSphere();
    const glm::vec3 on = Random::OnUnitSphere();
    // Points inside may not pass the radius at all, while points on the sphere get a small
    // tolerance for rounding.
    ASSERT_LE(glm::length(circle), 1.0f);
    ASSERT_LE(glm::length(inside), 1.0f);
    ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
    farthestInside = std::max(farthestInside, glm::length(inside));
    circleSum += circle;
    insideSum += inside;
    onSum += on;
  }
  // Some draws must come near the surface, which rules out points bunched at the centre. Below,
  // directions spread evenly cancel out, so a mean far from zero would mean that one side is
  // favoured.
  EXPECT_GT(farthestInside, 0.95f);
  EXPECT_LT(glm::length(circleSum / float(kDraws)), 0.05f);
  EXPECT_LT(glm::length(insideSum / float(kDraws)), 0.05f);
  EXPECT_LT(glm::length(onSum / float(kDraws)), 0.05f);
}

}  // namespace
}  // namespace engine

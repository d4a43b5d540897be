/*
 * Computes how prices, coins and enemy strength grow by timeline, as capped powers of the
 * designer's factors.
 */
#include "game/core/timeline_growth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr double kMostScale = 1e9;

float Grown(float factor, int timeline) {
  return static_cast<float>(std::min(std::pow(static_cast<double>(factor), timeline), kMostScale));
}

}  // namespace

float EvolvePriceScaleAt(const TimelineGrowth& growth, int timeline) {
  // With a factor of 2 and 3 growing timelines, timeline 5 still gives 2 to the power of 3, so 8.
  const int steps = std::min(timeline, growth.GrowingTimelines);
  return steps <= 0 ? 1.0f : Grown(growth.EvolvePrice, steps);
}

int ScaleCoins(float coins, float scale) {
  const double scaled = static_cast<double>(coins) * scale;
  // Written as a negation so that NaN, which fails every comparison, also gives 0 and never
  // reaches the integer cast.
  if (!(scaled > 0)) return 0;
  constexpr double kLargest = std::numeric_limits<int>::max();
  return scaled < kLargest ? static_cast<int>(scaled) : std::numeric_limits<int>::max();
}

EnemyScale EnemyScaleAt(const TimelineGrowth& growth, int timeline) {
  const int steps = std::min(timeline, growth.GrowingTimelines);
  if (steps <= 0) return {};
  return {Grown(growth.EnemyHealth, steps), Grown(growth.EnemyDamage, steps),
          Grown(growth.EnemyCoins, steps)};
}

}  // namespace game

/*
 * Checks how enemy strength, evolution price and coin amounts scale with the timeline number: a
 * factor compounds once per timeline, stops at GrowingTimelines, and the results stay bounded for
 * extreme input.
 */
#include "game/core/timeline_growth.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(EnemyScaleAt, TheFirstTimelineIsAsDesignedAndEachLaterOneMultipliesOnceMore) {
  const TimelineGrowth growth{
      .EnemyHealth = 1.5f, .EnemyDamage = 1.25f, .EnemyCoins = 2, .GrowingTimelines = 1000};
  struct Case {
    int timeline;
    EnemyScale scale;
  };
  // Timeline 3 gives 1.5 cubed, 3.375, exact in float, so plain equality works. Zero and negative
  // timelines give the default scale, and at 100 all three factors hit the 1e9 ceiling.
  for (const Case c : {Case{-1, {}}, Case{0, {}}, Case{1, {1.5f, 1.25f, 2}},
                       Case{3, {3.375f, 1.953125f, 8}}, Case{100, {1e9f, 1e9f, 1e9f}}}) {
    EXPECT_EQ(EnemyScaleAt(growth, c.timeline), c.scale) << "timeline " << c.timeline;
  }
}

TEST(EnemyScaleAt, TimelinesPastTheGrowingOnesKeepTheLastOnesStrength) {
  const TimelineGrowth growth{
      .EnemyHealth = 2, .EnemyDamage = 1, .EnemyCoins = 1.5f, .GrowingTimelines = 2};
  EXPECT_EQ(EnemyScaleAt(growth, 2), (EnemyScale{4, 1, 2.25f}));
  EXPECT_EQ(EnemyScaleAt(growth, 7), EnemyScaleAt(growth, 2));
  // With GrowingTimelines left at its default, the factor of 2 has no effect.
  EXPECT_EQ(EnemyScaleAt(TimelineGrowth{.EnemyHealth = 2}, 3), EnemyScale{});
  const TimelineGrowth prices{.EvolvePrice = 1.5f, .GrowingTimelines = 2};
  EXPECT_EQ(EvolvePriceScaleAt(prices, 0), 1);
  EXPECT_EQ(EvolvePriceScaleAt(prices, 1), 1.5f);
  EXPECT_EQ(EvolvePriceScaleAt(prices, 5), 2.25f);
}

TEST(ScaleCoins, TruncatesAndHoldsTheResultWithinTheIntRange) {
  EXPECT_EQ(ScaleCoins(10, 1.69f), 16);
  EXPECT_EQ(ScaleCoins(7, 1), 7);
  // The product, 3e18, is far beyond int.
  EXPECT_EQ(ScaleCoins(3e9f, 1e9f), std::numeric_limits<int>::max());
  EXPECT_EQ(ScaleCoins(-5, 2), 0);
  EXPECT_EQ(ScaleCoins(std::numeric_limits<float>::quiet_NaN(), 2), 0);
}

}  // namespace
}  // namespace game

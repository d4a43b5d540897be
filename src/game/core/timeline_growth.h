#pragma once

namespace game {

// How much the enemy gains with each timeline after the first (designer data): its units' and
// base's health, its units' damage and the coins its units and base pay are multiplied by these
// factors once for every timeline moved on, up to GrowingTimelines of them, so the first timeline
// plays as designed and the later ones stay winnable with what carries over.
struct TimelineGrowth {
  float EnemyHealth = 1;
  float EnemyDamage = 1;
  float EnemyCoins = 1;
  // The evolution price grows with the timelines too, or richer enemies would make every later
  // timeline quicker than the one before.
  float EvolvePrice = 1;
  // Timelines after the first that grow; the ones after keep the last one's strength.
  int GrowingTimelines = 0;

  friend bool operator==(const TimelineGrowth&, const TimelineGrowth&) = default;
};

// The multipliers on the enemy's stats in one timeline.
struct EnemyScale {
  float health = 1;
  float damage = 1;
  float coins = 1;

  friend bool operator==(const EnemyScale&, const EnemyScale&) = default;
};

// The enemy's multipliers in the 0-based timeline: each factor to the power of the timeline (at
// most GrowingTimelines), held below a billion so no stat runs out of its number's range; 1 in
// timeline 0 (or below).
EnemyScale EnemyScaleAt(const TimelineGrowth& growth, int timeline);

// The evolution price's multiplier in the 0-based timeline, grown as the enemy's factors are.
float EvolvePriceScaleAt(const TimelineGrowth& growth, int timeline);

// coins times scale, truncated, and held within 0 … the int range.
int ScaleCoins(float coins, float scale);

}  // namespace game

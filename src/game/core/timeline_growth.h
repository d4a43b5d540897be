#pragma once

namespace game {

// How much the enemy gains with each timeline after the first (designer data): its units' and
// base's health, its units' damage and the coins its units and base pay are multiplied by these
// factors once for every timeline moved on, so the first timeline plays as designed.
struct TimelineGrowth {
  float EnemyHealth = 1;
  float EnemyDamage = 1;
  float EnemyCoins = 1;

  friend bool operator==(const TimelineGrowth&, const TimelineGrowth&) = default;
};

// The multipliers on the enemy's stats in one timeline.
struct EnemyScale {
  float health = 1;
  float damage = 1;
  float coins = 1;

  friend bool operator==(const EnemyScale&, const EnemyScale&) = default;
};

// The enemy's multipliers in the 0-based timeline: each factor to the power of the timeline,
// held below a billion so no stat runs out of its number's range; 1 in timeline 0 (or below).
EnemyScale EnemyScaleAt(const TimelineGrowth& growth, int timeline);

// coins times scale, truncated, and held within 0 … the int range.
int ScaleCoins(float coins, float scale);

}  // namespace game

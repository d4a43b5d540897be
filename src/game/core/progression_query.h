#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/core/active_stats_changers.h"

namespace game {

// What the battle asks of the progression, which sits floors above it: the player's base health
// and the food rate (the upgrades), the player's units' stat bonuses (the active cards) and the
// difficulty a dungeon battle plays. The upgrades, cards and dungeons managers install their
// answers when they are made; until then each answer is the one the battle plays without them.
class ProgressionQuery {
 public:
  using FloatAnswer = float (*)();
  using BonusesAnswer = const std::vector<ActiveStatsChangers>& (*)();
  using IntAnswer = int (*)();

  // Maximum health of the player's base; 0 without upgrades.
  static float BaseHealth() { return baseHealth_ ? baseHealth_() : 0.0f; }
  // Food produced per second in battle; 0 without upgrades.
  static float FoodPerSecond() { return foodPerSecond_ ? foodPerSecond_() : 0.0f; }
  // The stat bonuses every new player's unit gets; none without cards.
  static const std::vector<ActiveStatsChangers>& UnitBonuses() {
    return unitBonuses_ ? unitBonuses_() : kNoBonuses;
  }
  // The wave set index of a dungeon battle; -1 (no set) without dungeons.
  static int DungeonDifficulty() { return dungeonDifficulty_ ? dungeonDifficulty_() : -1; }
  // Raised after a health upgrade and once the saved levels are read, not by the resets.
  // Class-wide: subscribers keep their Subscription as a member.
  static engine::Event<>& BaseHealthChanged() { return baseHealthChanged_; }

  static void AnswerUpgrades(FloatAnswer baseHealth, FloatAnswer foodPerSecond) {
    baseHealth_ = baseHealth;
    foodPerSecond_ = foodPerSecond;
  }
  static void AnswerCards(BonusesAnswer unitBonuses) { unitBonuses_ = unitBonuses; }
  static void AnswerDungeons(IntAnswer difficulty) { dungeonDifficulty_ = difficulty; }

 private:
  static inline const std::vector<ActiveStatsChangers> kNoBonuses;
  static inline FloatAnswer baseHealth_ = nullptr;
  static inline FloatAnswer foodPerSecond_ = nullptr;
  static inline BonusesAnswer unitBonuses_ = nullptr;
  static inline IntAnswer dungeonDifficulty_ = nullptr;
  static inline engine::Event<> baseHealthChanged_;
};

}  // namespace game

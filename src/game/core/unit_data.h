#pragma once

#include <string>

#include "game/core/enums.h"

namespace game {

// Combat values of one unit type. Distances in canvas units, times in seconds.
struct UnitStats {
  float MoveSpeed = 0;
  // The unit stops and attacks once its target is this close.
  float AttackRadius = 0;
  float AttackCooldown = 0;
  // From the start of the attack animation to the moment the damage lands.
  float TimeBeforeAttack = 0;
  float AttackDamage = 0;
  float MaxHealth = 0;
  float Health = 0;
  // Coins an enemy of this type pays when killed in the default mode.
  int DieReward = 0;
  game::AttackType AttackType = game::AttackType::Melee;
};

// One unit type of a roster.
struct UnitData {
  // Unique within its age: with the age index it forms the unit's "bought" preference key.
  std::string Name;
  int FoodPrice = 0;
  // Before the timeline multiplier.
  int CoinsPrice = 0;
  game::UnitStats UnitStats;
  // Template names, resolved by the scene: the unit's picture and the fighting unit.
  std::string IconObj;
  std::string UnitPrefab;
  // Run-time flag: the unit is in the player's roster. The configuration sets it for each age's
  // starting unit only.
  bool Bought = false;
};

}  // namespace game

#pragma once

namespace game {

// Integer values are the ones stored in the save file; the configuration files may use either the
// value or the name.

enum class Rarity { Common = 0, Rare = 1, Mystical = 2, Legendary = 3 };
inline constexpr int kRarityCount = 4;

enum class BonusType {
  UnitDamage = 0,
  UnitHealth = 1,
  FoodProduction = 2,
  BaseHealth = 3,
  CoinsGain = 4
};

enum class QuestType {
  None = -1,
  WatchAds = 0,
  SpawnAnyUnit = 1,
  SpawnSpecificUnit = 2,
  KillEnemy = 3,
  CollectCoins = 4,
  SpendFood = 5,
};

enum class DungeonType { Zombie = 0, Boss = 1, Myths = 2 };

enum class GameMode { Default = 0, Zombie = 1 };

enum class ProgressionCalculateType { Arithmetic = 0, Geometric = 1 };

// Nothing takes it; kept so saved and configured values keep their meaning.
enum class CurrencyType { Coins = 0 };

// Which attack component a unit template carries: a swing, a swing with a lunge, a thrown weapon
// flying to the target, a gun whose hit lands when it has turned (muzzle flash only), and a gun
// firing a visible bullet or bolt.
enum class AttackType { Melee = 0, Heavy = 1, Ranged = 2, Shoot = 3, Bullet = 4 };

}  // namespace game

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/core/enums.h"

namespace game {

template <typename E>
struct EnumName {
  std::string_view name;
  E value;
};

// The one name table of each enumeration the designer data names: the loader reads by it, and
// whatever shows, logs or dumps a value by name writes from it.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<Rarity> {
  static constexpr std::array<EnumName<Rarity>, 4> kTable{{{"Common", Rarity::Common},
                                                           {"Rare", Rarity::Rare},
                                                           {"Mystical", Rarity::Mystical},
                                                           {"Legendary", Rarity::Legendary}}};
};

template <>
struct EnumNames<BonusType> {
  static constexpr std::array<EnumName<BonusType>, 5> kTable{
      {{"UnitDamage", BonusType::UnitDamage},
       {"UnitHealth", BonusType::UnitHealth},
       {"FoodProduction", BonusType::FoodProduction},
       {"BaseHealth", BonusType::BaseHealth},
       {"CoinsGain", BonusType::CoinsGain}}};
};

// None is no quest a record can configure, so it has no name here.
template <>
struct EnumNames<QuestType> {
  static constexpr std::array<EnumName<QuestType>, 6> kTable{
      {{"WatchAds", QuestType::WatchAds},
       {"SpawnAnyUnit", QuestType::SpawnAnyUnit},
       {"SpawnSpecificUnit", QuestType::SpawnSpecificUnit},
       {"KillEnemy", QuestType::KillEnemy},
       {"CollectCoins", QuestType::CollectCoins},
       {"SpendFood", QuestType::SpendFood}}};
};

template <>
struct EnumNames<DungeonType> {
  static constexpr std::array<EnumName<DungeonType>, 3> kTable{{{"Zombie", DungeonType::Zombie},
                                                                {"Boss", DungeonType::Boss},
                                                                {"Myths", DungeonType::Myths}}};
};

template <>
struct EnumNames<ProgressionCalculateType> {
  static constexpr std::array<EnumName<ProgressionCalculateType>, 2> kTable{
      {{"Arithmetic", ProgressionCalculateType::Arithmetic},
       {"Geometric", ProgressionCalculateType::Geometric}}};
};

template <>
struct EnumNames<AttackType> {
  static constexpr std::array<EnumName<AttackType>, 5> kTable{{{"Melee", AttackType::Melee},
                                                               {"Heavy", AttackType::Heavy},
                                                               {"Ranged", AttackType::Ranged},
                                                               {"Shoot", AttackType::Shoot},
                                                               {"Bullet", AttackType::Bullet}}};
};

// The value's name; empty for a value its table does not hold.
template <typename E>
constexpr std::string_view NameOf(E value) {
  for (const EnumName<E>& entry : EnumNames<E>::kTable) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// The value of that name, matched exactly (case included); nothing for any other text.
template <typename E>
constexpr std::optional<E> FromName(std::string_view name) {
  for (const EnumName<E>& entry : EnumNames<E>::kTable) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace game

/*
 * Checks that the values of six enums turn into text and back under one exact spelling, and that
 * values and texts outside the name tables give an empty name or no value. Each enum has a list of
 * value and name pairs that goes through one helper, which tries both directions. An enum value is
 * covered only if its pair stands in the list.
 */
#include "game/core/enum_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace game {
namespace {

// Each value with the exact name the designer data, the windows and the dumps use for it.
template <typename E>
struct Named {
  E value;
  std::string_view name;
};

// E has to be named at each call, since a braced list gives the compiler nothing to deduce it
// from.
template <typename E>
void ExpectBothWays(const std::vector<Named<E>>& cases) {
  for (const Named<E>& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameOf(c.value), c.name);
    // Comparing optionals lets an unknown name fail the check instead of reading an empty result.
    EXPECT_EQ(FromName<E>(c.name), std::optional<E>(c.value));
  }
}

TEST(EnumNames, EveryValueReadsAndWritesUnderItsOneName) {
  ExpectBothWays<Rarity>({{Rarity::Common, "Common"},
                          {Rarity::Rare, "Rare"},
                          {Rarity::Mystical, "Mystical"},
                          {Rarity::Legendary, "Legendary"}});
  ExpectBothWays<BonusType>({{BonusType::UnitDamage, "UnitDamage"},
                             {BonusType::UnitHealth, "UnitHealth"},
                             {BonusType::FoodProduction, "FoodProduction"},
                             {BonusType::BaseHealth, "BaseHealth"},
                             {BonusType::CoinsGain, "CoinsGain"}});
  ExpectBothWays<QuestType>({{QuestType::WatchAds, "WatchAds"},
                             {QuestType::SpawnAnyUnit, "SpawnAnyUnit"},
                             {QuestType::SpawnSpecificUnit, "SpawnSpecificUnit"},
                             {QuestType::KillEnemy, "KillEnemy"},
                             {QuestType::CollectCoins, "CollectCoins"},
                             {QuestType::SpendFood, "SpendFood"}});
  ExpectBothWays<DungeonType>({{DungeonType::Zombie, "Zombie"},
                               {DungeonType::Boss, "Boss"},
                               {DungeonType::Myths, "Myths"}});
  ExpectBothWays<ProgressionCalculateType>({{ProgressionCalculateType::Arithmetic, "Arithmetic"},
                                            {ProgressionCalculateType::Geometric, "Geometric"}});
  ExpectBothWays<AttackType>({{AttackType::Melee, "Melee"},
                              {AttackType::Heavy, "Heavy"},
                              {AttackType::Ranged, "Ranged"},
                              {AttackType::Shoot, "Shoot"},
                              {AttackType::Bullet, "Bullet"}});
}

TEST(EnumNames, WhatNoTableHoldsHasNoNameAndNoValue) {
  // No quest is no configurable quest; a value from a damaged save is none of the table's.
  EXPECT_EQ(NameOf(QuestType::None), "");
  // Four rarities have names, so a lookup that used the value as a bare index would read past its
  // table for 4, and before it for -1 below.
  EXPECT_EQ(NameOf(static_cast<Rarity>(4)), "");
  EXPECT_EQ(NameOf(static_cast<BonusType>(-1)), "");
  // Names match exactly: another case, a space or an empty text is no name.
  for (const std::string_view text : {"legendary", "Legendary ", "", "None"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FromName<Rarity>(text), std::nullopt);
    // QuestType::None has the empty name, yet neither "" nor "None" may lead back to it: the
    // reverse lookup gives nullopt.
    EXPECT_EQ(FromName<QuestType>(text), std::nullopt);
  }
}

}  // namespace
}  // namespace game

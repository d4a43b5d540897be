/*
 * Checks three lookups over lists that may hold the same key twice: a rarity's color, a bonus card
 * by name and a rarity's drop chance. Each takes the earliest match, and a miss gives a neutral
 * value (transparent black, null or 0) instead of an error, so callers have to expect it.
 */
#include "game/core/core_scriptable.h"

#include <gtest/gtest.h>

namespace game {
namespace {

BonusCardData Card(std::string name, std::string description) {
  BonusCardData card;
  card.Name = std::move(name);
  card.Description = std::move(description);
  return card;
}

TEST(CoreScriptable, RarityColorIsTheFirstMatchOrTransparentBlack) {
  CoreScriptable core;
  core.RarityColors = {{Rarity::Rare, {0.2f, 0.5f, 1, 1}}, {Rarity::Rare, {1, 0, 0, 1}}};
  EXPECT_EQ(core.GetRarityColor(Rarity::Rare), (Color{0.2f, 0.5f, 1, 1}));
  EXPECT_EQ(core.GetRarityColor(Rarity::Legendary), (Color{0, 0, 0, 0}));
}

TEST(CoreScriptable, BonusCardLookupIsExactAndTakesTheEarlierOfTwoNames) {
  CoreScriptable core;
  core.BonusCards = {Card("Steel Forge", "first"), Card("Steel Forge", "second")};
  ASSERT_NE(core.GetBonusCardData("Steel Forge"), nullptr);
  EXPECT_EQ(core.GetBonusCardData("Steel Forge")->Description, "first");
  // Names match whole and by case, so neither a lower-case spelling nor a prefix finds the card.
  EXPECT_EQ(core.GetBonusCardData("steel forge"), nullptr);
  EXPECT_EQ(core.GetBonusCardData("Steel"), nullptr);
}

TEST(CardsLevelData, DropChanceIsTheFirstEntryOfTheRarity) {
  CardsLevelData level;
  level.RarityDatas = {{Rarity::Common, 70}, {Rarity::Rare, 30}, {Rarity::Rare, 5}};
  EXPECT_FLOAT_EQ(level.RarityDropChance(Rarity::Rare), 30);
  EXPECT_FLOAT_EQ(level.RarityDropChance(Rarity::Mystical), 0);
}

}  // namespace
}  // namespace game

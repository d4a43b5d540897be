/*
 * Checks the exact wording of the advice picked for a player's progress. The tests hand plain
 * PlayerProgress values to AgeAdvice, AgeAdviceLeadsTo and DefeatAdvice, so no scene or save takes
 * part. Several cases put the coins exactly at a price or one below it, because that is where the
 * answer flips.
 */
#include "game/ui/progress_advice.h"

#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// A second-age location fought with a first-age army, and a first-age one, with what the coins
// can pay.
PlayerProgress At(int location, int coins) {
  return {.playerAge = 0,
          .currentLocation = location,
          .coins = coins,
          .evolvePrice = 9000,
          .foodUpgradePrice = 150,
          .healthUpgradePrice = 200,
          .unitPrice = 400};
}

TEST(ProgressAdvice, TheBattleTabWarnsOnlyWhereTheEnemiesAreAheadOfTheArmy) {
  EXPECT_EQ(AgeAdvice(At(0, 0)), "");
  EXPECT_EQ(AgeAdvice(At(1, 0)),
            "These enemies are from a later age than your army: earn coins at an earlier "
            "location, upgrade and evolve first.");
  // 9000 equals evolvePrice, so a price met exactly already counts as payable.
  EXPECT_EQ(AgeAdvice(At(1, 9000)),
            "These enemies are from a later age than your army: you have the coins, evolve first!");
  PlayerProgress evolved = At(1, 0);
  evolved.playerAge = 1;
  EXPECT_EQ(AgeAdvice(evolved), "");
  // The way the menu frames goes with the words.
  EXPECT_EQ(AgeAdviceLeadsTo(At(0, 9000)), AgeWay::None);
  EXPECT_EQ(AgeAdviceLeadsTo(At(1, 8999)), AgeWay::EarlierLocation);
  EXPECT_EQ(AgeAdviceLeadsTo(At(1, 9000)), AgeWay::Evolve);
  EXPECT_EQ(AgeAdviceLeadsTo(evolved), AgeWay::None);
}

TEST(ProgressAdvice, TheDefeatLineIsTheFirstHelpThePlayerCanPayForNow) {
  // Help is picked by rank, not by price: 400 coins would also cover food (150) and health (200),
  // yet the unit at 400 wins. 399 falls back to food and 149 pays for nothing. The last two rows
  // fight at their own age: 250 coins miss food at 300 but cover health at 200.
  const struct {
    PlayerProgress progress;
    const char* line;
  } cases[] = {
      {At(1, 9000), "Their army was from a later age: evolve, then come back."},
      {At(1, 500),
       "Their army was from a later age: earn coins at an earlier location and evolve."},
      {At(0, 400), "Buy a new unit: a stronger kind turns the battle."},
      {At(0, 399), "Upgrade your food: more food sends more units."},
      {At(0, 149), "Every battle pays coins: fight again and spend them on upgrades."},
      {{.playerAge = 1,
        .currentLocation = 1,
        .coins = 250,
        .foodUpgradePrice = 300,
        .healthUpgradePrice = 200},
       "Upgrade your base's health so it holds out longer."},
      {{.playerAge = 1, .currentLocation = 1, .coins = 12, .foodUpgradePrice = 300},
       "Win a few battles at an earlier location for the coins of an upgrade."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DefeatAdvice(c.progress), c.line);
  }
}

}  // namespace
}  // namespace game

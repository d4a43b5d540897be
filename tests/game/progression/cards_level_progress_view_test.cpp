/*
 * Checks three displays of the cards tab: the level progress, the total boosts and the drop
 * chances. Each test adjusts the catalogue or level data before Start, so the managers and windows
 * initialise from it, then compares the drawn texts, fill and colour. The progress and boosts
 * tests also change the cards afterwards, to see when the displays follow.
 */
#include "game/progression/cards_level_progress_view.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/cards_level_data.h"
#include "game/progression/card_screens_fixture.h"
#include "game/progression/cards_drop_chance_window.h"
#include "game/progression/total_boosts_window.h"

namespace game {
namespace {

using game_test::CardScreensTest;
using game_test::TestCard;

TEST_F(CardScreensTest, LevelProgressCountsDrawsAndReadsMaxLevelAtTheLast) {
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  // Two levels make the second the last, so passing the first is enough to reach the maximum.
  Core().CardsLevelDatas.resize(2);
  Core().CardsLevelDatas[0].CardsToNextLevel = 4;
  Start(0, [](SaveData& save) { save.bonusCardsCount = 1; });
  engine::Application::StepFrames(1);
  const CardsLevelProgressView& view = *panel.levelProgress;
  EXPECT_EQ(view.lvlProgressTxt->text(), "1/4");
  EXPECT_FLOAT_EQ(view.lvlProgressFillImg->fillAmount(), 0.25f);
  EXPECT_EQ(view.lvlCounterTxt->text(), "1");

  // The save starts with one card, so three more make the 4 that the first level asks for. The
  // view keeps 1/4 until RecalculateBonuses runs.
  for (int i = 0; i < 3; ++i) cards->BuyCardAction();
  EXPECT_EQ(view.lvlProgressTxt->text(), "1/4") << "moves when the bonuses are recalculated";
  cards->RecalculateBonuses();
  EXPECT_EQ(view.lvlProgressTxt->text(), "Max level");
  EXPECT_EQ(view.lvlProgressFillImg->fillAmount(), 1);
  EXPECT_EQ(view.lvlCounterTxt->text(), "2");
}

TEST_F(CardScreensTest, TotalBoostsAreFilledAtStartAndFollowEveryRecalculation) {
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  Start(0);
  EXPECT_EQ(windows.totalBoosts->boostsTxt->text(), "\nAll units health +0%\nAll units damage +0%");
  // The record is marked as bought before AddNewCard, and no explicit recalculation follows: the
  // text must change through that call alone. At level 0 the 12.5 % bonus shows as 13.
  cards->GetCardInGameData("Hide")->Bought = true;
  cards->AddNewCard(Core().BonusCards[0]);
  EXPECT_EQ(windows.totalBoosts->boostsTxt->text(),
            "\nAll units health +13%\nAll units damage +0%");
  Tap(panel.totalBoostsButton->transform());
  EXPECT_TRUE(windows.totalBoosts->gameObject()->activeSelf());
}

TEST_F(CardScreensTest, DropChancesShowEachRaritysWeightInItsColour) {
  // The entries are out of rarity order and Common appears twice, so the window must look up by
  // rarity and take 70, not 99. The weights do not add up to 100, and each is shown as it stands
  // with a percent sign.
  Core().CardsLevelDatas[0].RarityDatas = {{Rarity::Legendary, 0.5f},
                                           {Rarity::Common, 70},
                                           {Rarity::Rare, 2.5f},
                                           {Rarity::Mystical, 15},
                                           {Rarity::Common, 99}};
  Start(0);
  Tap(panel.dropChancesButton->transform());
  const CardsDropChanceWindow& window = *windows.dropChances;
  ASSERT_TRUE(window.gameObject()->activeSelf());
  EXPECT_EQ(window.commonChanceTxt->text(), "Common: 70%") << "the first entry of a rarity";
  EXPECT_EQ(window.rareChanceTxt->text(), "Rare: 2.5%");
  EXPECT_EQ(window.mysticalChanceTxt->text(), "Mystical: 15%");
  EXPECT_EQ(window.legendaryChanceTxt->text(), "Legendary: 0.5%");
  const Color rare = Core().GetRarityColor(Rarity::Rare);
  EXPECT_EQ(window.rareChanceTxt->color(), glm::vec4(rare.r, rare.g, rare.b, rare.a));
}

}  // namespace
}  // namespace game

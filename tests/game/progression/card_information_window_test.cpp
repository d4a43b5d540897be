/*
 * Checks the card details window, first by handing it catalogue entries directly and then by
 * tapping through the real screens. The first test changes the bonus type and stored level of one
 * card and reads the texts back. The second opens the window from a grid tile, upgrades once,
 * tries again without enough duplicates and closes it, comparing the saved record, the window and
 * the tile along the way.
 */
#include "game/progression/card_information_window.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/card_screens_fixture.h"
#include "game/progression/image_availability.h"

namespace game {
namespace {

using game_test::CardScreensTest;
using game_test::TestCard;

TEST_F(CardScreensTest, DetailsShowTheCardAndItsBonusAtItsLevel) {
  struct Case {
    BonusType type;
    int level;
    const char* bonus;
  };
  // 12.5 % grows by 2 × level once that passes 1; a half rounds away from zero.
  const Case cases[] = {{BonusType::UnitHealth, 0, "\nAll units health +13%"},
                        {BonusType::UnitDamage, 3, "\nAll units damage +75%"},
                        {BonusType::FoodProduction, 2, ""},
                        {BonusType::CoinsGain, 0, ""}};
  Core().BonusCards = {TestCard("Banner", Rarity::Mystical)};
  Start(0, [](SaveData& save) { save.BonusCardInGamesDatas = {{"Banner", true, 0, 0}}; });
  CardInformationWindow& window = *windows.information;
  // Level 0 gives a factor of 0, which is not above 1, so 12.5 stays and shows as 13; level 3
  // gives 6 × 12.5 = 75. The food and coin types expect an empty text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    Core().BonusCards[0].BonusType = c.type;
    cards->GetCardInGameData("Banner")->Level = c.level;
    window.UpdateInformation(Core().BonusCards[0]);
    EXPECT_EQ(window.cardBonus->text(), c.bonus);
  }
  EXPECT_EQ(window.cardName->text(), "Banner");
  EXPECT_EQ(window.cardRarity->text(), "Mystical");
  EXPECT_EQ(window.cardDescription->text(), "About Banner");
  // The shown level is one above the stored one: the last case left the record at 0.
  EXPECT_EQ(window.card->cardLevelTxt->text(), "Level 1");
}

TEST_F(CardScreensTest, UpgradeButtonSpendsDuplicatesAndRedrawsTheWindowAndTheGrid) {
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  // The last two values are the level and the duplicates held. Two duplicates pay for exactly the
  // first upgrade, which leaves 0 of the 3 needed for the next.
  Start(0, [](SaveData& save) { save.BonusCardInGamesDatas = {{"Hide", true, 0, 2}}; });
  Tap(GridTile(0)->transform());
  engine::Application::StepSeconds(0.2f);
  CardInformationWindow& window = *windows.information;
  ASSERT_TRUE(window.gameObject()->activeSelf());
  engine::Image* face = window.upgradeBtn->GetComponent<engine::Image>();
  EXPECT_EQ(face->color(), window.upgradeBtnAvailability->availableColor);

  Tap(window.upgradeBtn->transform());
  EXPECT_EQ(*cards->GetCardInGameData("Hide"), BonusCardInGameData("Hide", true, 1, 0));
  EXPECT_EQ(window.card->cardLevelTxt->text(), "Level 2");
  EXPECT_EQ(window.cardBonus->text(), "\nAll units health +25%");
  EXPECT_EQ(GridTile(0)->cardsCollectedTxt->text(), "0/3");
  EXPECT_EQ(face->color(), window.upgradeBtnAvailability->unavailableColor);
  EXPECT_TRUE(window.upgradeBtn->IsInteractable()) << "pressable; the manager refuses";

  // With no duplicates left, this tap must leave the stored level at 1.
  Tap(window.upgradeBtn->transform());
  EXPECT_EQ(cards->GetCardInGameData("Hide")->Level, 1);
  Tap(window.closeBtn->transform());
  engine::Application::StepSeconds(0.3f);
  EXPECT_FALSE(window.gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

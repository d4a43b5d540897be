/*
 * Checks the price of a card upgrade, first as a bare function and then through the card screens.
 * The screen test writes a level and a duplicate count straight into the manager's record,
 * refreshes the details window and the grid tile, and then asks the manager to upgrade, so the
 * three are compared on the same numbers.
 */
#include "game/progression/card_upgrade.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/progression/bonus_card.h"
#include "game/progression/card_information_window.h"
#include "game/progression/card_screens_fixture.h"
#include "game/progression/image_availability.h"

namespace game {
namespace {

using game_test::CardScreensTest;
using game_test::TestCard;

TEST(CardUpgradeCost, IsTheLevelPlusTwoAndStopsAtTheTopOfTheRange) {
  EXPECT_EQ(CardUpgradeCost(0), 2);
  EXPECT_EQ(CardUpgradeCost(1), 3);
  EXPECT_EQ(CardUpgradeCost(9), 11);
  // Adding two here would overflow int, so the cost stays at the maximum.
  EXPECT_EQ(CardUpgradeCost(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

// The details window's offer, the tile's mark and the manager's price must agree on the last
// duplicate short and the exact count, at every level up to the last: each used to carry its own
// copy.
TEST_F(CardScreensTest, OfferMarkAndPriceAgreeAtTheBoundaryOfEveryLevel) {
  struct Case {
    int level;
    int collected;
    bool affordable;
  };
  // The cost is the level plus two: at level 4 five duplicates are one short and six are enough.
  // The last row holds what that formula would ask, so the refusal there comes from the level cap.
  const Case cases[] = {{0, 1, false},
                        {0, 2, true},
                        {1, 2, false},
                        {1, 3, true},
                        {4, 5, false},
                        {4, 6, true},
                        {SaveLimits::kMaxCardLevel - 1, SaveLimits::kMaxCardLevel + 1, true},
                        {SaveLimits::kMaxCardLevel, SaveLimits::kMaxCardLevel + 2, false}};
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  Start(0, [](SaveData& save) { save.BonusCardInGamesDatas = {{"Hide", true, 0, 0}}; });
  CardInformationWindow& window = *windows.information;
  const engine::Image* face = window.upgradeBtn->GetComponent<engine::Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.collected << " held");
    BonusCardInGameData& record = *cards->GetCardInGameData("Hide");
    record.Level = c.level;
    record.CardsCollected = c.collected;
    window.UpdateInformation(Core().BonusCards[0]);
    EXPECT_EQ(face->color(), c.affordable ? window.upgradeBtnAvailability->availableColor
                                          : window.upgradeBtnAvailability->unavailableColor);
    BonusCard* tile = GridTile(0);
    tile->UpdateDisplay();
    EXPECT_EQ(tile->upgradeAvailableMark->activeSelf(), c.affordable);

    // Called for the refused rows too, which must leave the record as it was. A paid row spends
    // the exact count: level 1 with 3 held becomes level 2 with 0.
    cards->UpgradeCard(Core().BonusCards[0]);
    const BonusCardInGameData& after = *cards->GetCardInGameData("Hide");
    EXPECT_EQ(after.Level, c.affordable ? c.level + 1 : c.level);
    EXPECT_EQ(after.CardsCollected, c.affordable ? 0 : c.collected);
  }
}

}  // namespace
}  // namespace game

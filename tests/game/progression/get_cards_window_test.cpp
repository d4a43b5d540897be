/*
 * Taps through the purchase of ten cards, steps simulated time and reads the reveal window's
 * slots, then closes the window and looks at the grid of owned cards. Cases that need particular
 * cards replace the catalogue and drop table before calling the fixture's start, and the purchase
 * draws from those. Two cases stand apart: one checks the bonus caption's arithmetic alone, the
 * other shows the window with no cards at all.
 */
#include "game/progression/get_cards_window.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/bonus_card.h"
#include "game/progression/card_reveal_slot.h"
#include "game/progression/card_screens_fixture.h"

namespace game {
namespace {

using game_test::CardScreensTest;
using game_test::TestCard;

// Counts slots from the moment they join the layout, so a card that is still turning over is
// included.
int Revealed(const GetCardsWindow& window) {
  return window.cardsLayout->childCount();
}

// The index follows the order of reveal and must be below the revealed count, as nothing on the
// way is checked for null.
CardRevealSlot& Slot(const GetCardsWindow& window, int i) {
  return *window.cardsLayout->GetChild(i)->gameObject()->GetComponent<CardRevealSlot>();
}

TEST_F(CardScreensTest, TenCardsTurnOverOneAfterAnotherWithTheirCaptionsAndCloseWaitsForTheLast) {
  Start(950);
  Tap(panel.buyTenCardsButton->transform());
  GetCardsWindow& window = *windows.reveal;
  ASSERT_TRUE(window.gameObject()->activeSelf());
  // Lands in the middle of the sequence. The loose bounds, two to four cards, let the timing be
  // tuned a little without breaking the test.
  engine::Application::StepSeconds(0.45f);
  EXPECT_GT(Revealed(window), 1);
  EXPECT_LT(Revealed(window), 5);
  EXPECT_FALSE(window.closeBtn->IsInteractable());
  EXPECT_TRUE(window.skipBtn->gameObject()->activeSelf());
  EXPECT_TRUE(cards->ActiveCards().empty()) << "the grid fills when the window closes";

  engine::Application::StepSeconds(2.0f);
  ASSERT_EQ(Revealed(window), 10);
  EXPECT_FALSE(window.Revealing());
  EXPECT_TRUE(window.closeBtn->IsInteractable());
  EXPECT_FALSE(window.skipBtn->gameObject()->activeSelf());
  for (int i = 0; i < 10; ++i) {
    const CardRevealSlot& slot = Slot(window, i);
    SCOPED_TRACE(slot.cardName->text());
    // The expected captions come from the slot's own card, so the checks hold whichever commons
    // were drawn.
    const BonusCardData& card = *slot.tile->cardData();
    EXPECT_EQ(slot.tile->gameObject()->name(), "CardRevealTile" + std::to_string(i));
    EXPECT_EQ(slot.cardName->gameObject()->name(), "CardRevealName" + std::to_string(i));
    EXPECT_EQ(slot.cardName->text(), card.Name);
    EXPECT_EQ(slot.cardRarity->text(), "Common") << "only commons drop at the first cards level";
    EXPECT_EQ(slot.cardBonus->text(), CardRevealSlot::BonusText(card, 0));
    EXPECT_EQ(slot.tile->transform()->localEulerAngles(), glm::vec3(0)) << "face up";
    EXPECT_FALSE(slot.back->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(slot.caption->alpha(), 1);
    const Color common = Core().GetRarityColor(Rarity::Common);
    // Compares the colour without its alpha, which has its own looser check on the next line.
    EXPECT_EQ(glm::vec3(slot.glow->color()), glm::vec3(common.r, common.g, common.b));
    EXPECT_GT(slot.glow->color().a, 0.5f);
  }

  // Copies of one card share a grid tile, so the expected size comes from the records and not from
  // the ten draws.
  int owned = 0;
  for (const BonusCardInGameData& record : cards->CardInGameDatas()) owned += record.Bought;
  Tap(window.closeBtn->transform());
  engine::Application::StepSeconds(0.3f);
  EXPECT_FALSE(window.gameObject()->activeSelf());
  EXPECT_EQ(cards->ActiveCards().size(), static_cast<std::size_t>(owned));
}

TEST(CardRevealBonusText, NamesTheBonusAtTheCardsLevel) {
  BonusCardData card = TestCard("Hide", Rarity::Common, BonusType::UnitHealth);
  // Level 0 gives the plain 3, level 1 gives 3 * 1.5 = 4.5 and level 2 gives 3 * 1.5 * 2 = 9. The
  // modifier grows in line with the level; compounding it would give 6.75 at level 2.
  card.BonusValue = 3;
  card.UpgradeBonusModifier = 1.5f;
  EXPECT_EQ(CardRevealSlot::BonusText(card, 0), "+3 % health");
  EXPECT_EQ(CardRevealSlot::BonusText(card, 1), "+5 % health") << "4.5 rounds away from zero";
  card.BonusType = BonusType::UnitDamage;
  EXPECT_EQ(CardRevealSlot::BonusText(card, 2), "+9 % damage");
  card.BonusType = BonusType::FoodProduction;
  EXPECT_EQ(CardRevealSlot::BonusText(card, 2), "");
}

TEST_F(CardScreensTest, ALegendaryHoldsTheRevealForItsOwnMomentWithRaysAndAFlash) {
  Core().BonusCards = {TestCard("Crown", Rarity::Legendary), TestCard("Hide", Rarity::Common)};
  Core().CardsLevelDatas.resize(1);
  Core().CardsLevelDatas[0].AvailableCardsCount = 2;
  // With a weight of 1 against 0, all ten draws are legendary.
  Core().CardsLevelDatas[0].RarityDatas = {{Rarity::Legendary, 1}, {Rarity::Common, 0}};
  Start(950);
  Tap(panel.buyTenCardsButton->transform());
  GetCardsWindow& window = *windows.reveal;
  engine::Application::StepSeconds(0.4f);
  ASSERT_EQ(Revealed(window), 1) << "a common would be out by now; a legendary is still turning";
  const CardRevealSlot& crown = Slot(window, 0);
  EXPECT_TRUE(crown.Big());
  EXPECT_TRUE(crown.rays->gameObject()->activeSelf());
  engine::Application::StepSeconds(0.3f);
  EXPECT_GT(crown.flash->color().a, 0.2f) << "the flash as it turns face up";
  // The angle is kept and compared half a second later, because a single reading can't tell
  // turning rays from tilted ones.
  const float raysAngle = crown.rays->transform()->localEulerAngles().z;
  engine::Application::StepSeconds(0.5f);
  EXPECT_NE(crown.rays->transform()->localEulerAngles().z, raysAngle) << "the rays turn";
  EXPECT_FLOAT_EQ(crown.caption->alpha(), 1);
  const Color legendary = Core().GetRarityColor(Rarity::Legendary);
  EXPECT_EQ(glm::vec3(crown.glow->color()), glm::vec3(legendary.r, legendary.g, legendary.b));
  EXPECT_EQ(crown.cardRarity->text(), "Legendary");
}

TEST_F(CardScreensTest, ATapSkipsToEveryCardFaceUpAndTheCloseButton) {
  Start(950);
  Tap(panel.buyTenCardsButton->transform());
  GetCardsWindow& window = *windows.reveal;
  engine::Application::StepSeconds(0.25f);
  // Guards the case itself: with all ten already out, the tap would prove nothing.
  ASSERT_LT(Revealed(window), 10);
  Tap(window.skipBtn->transform());
  // No time is stepped after the tap, so skipping has to put each slot in its final state at once,
  // with no animation left to run.
  ASSERT_EQ(Revealed(window), 10);
  EXPECT_FALSE(window.Revealing());
  EXPECT_TRUE(window.closeBtn->IsInteractable());
  EXPECT_FALSE(window.skipBtn->gameObject()->activeSelf());
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Slot(window, i).tile->transform()->localEulerAngles(), glm::vec3(0));
    EXPECT_FLOAT_EQ(Slot(window, i).caption->alpha(), 1);
    EXPECT_FALSE(Slot(window, i).back->gameObject()->activeSelf());
  }
  Tap(window.closeBtn->transform());
  engine::Application::StepSeconds(0.3f);
  EXPECT_FALSE(window.gameObject()->activeSelf()) << "one more tap closes it";
}

TEST_F(CardScreensTest, ACardDrawnTenTimesGetsTenRevealTilesAndOneGridTile) {
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  Core().CardsLevelDatas.resize(1);
  Core().CardsLevelDatas[0].AvailableCardsCount = 1;
  Start(950);
  Tap(panel.buyTenCardsButton->transform());
  engine::Application::StepSeconds(2.5f);
  GetCardsWindow& window = *windows.reveal;
  ASSERT_EQ(Revealed(window), 10);
  for (int i = 0; i < 10; ++i) {
    // Ten copies count as 9 towards the 2 needed, one copy being left out. Even the first tile
    // reads 9, so tiles show the shared record and not a snapshot taken at their own draw.
    EXPECT_EQ(Slot(window, i).tile->cardsCollectedTxt->text(), "9/2")
        << "every tile shows the state after all ten";
  }
  Tap(window.closeBtn->transform());
  // The grid is read straight after the tap, so it has to be filled on closing and not once the
  // window has faded.
  ASSERT_EQ(cards->ActiveCards().size(), 1u);
  EXPECT_EQ(GridTile(0)->cardsCollectedTxt->text(), "9/2");
  EXPECT_TRUE(GridTile(0)->upgradeAvailableMark->activeSelf());
}

TEST_F(CardScreensTest, NothingToRevealLogsSomeErrorYetClosingRunsTheEndActions) {
  Start(0);
  GetCardsWindow& window = *windows.reveal;
  std::vector<int> order;
  engine::Log::Capture log;
  window.RemoveCards();
  window.Show(true);
  window.ShowCards([&order] { order.push_back(1); });
  EXPECT_TRUE(log.Contains("Some error"));
  engine::Application::StepSeconds(0.2f);
  EXPECT_EQ(Revealed(window), 0);
  Tap(window.closeBtn->transform());
  EXPECT_EQ(order, std::vector<int>{1});
  // This tap follows with no time in between, so the first one must already have dropped the
  // action it ran.
  Tap(window.closeBtn->transform());
  EXPECT_EQ(order, std::vector<int>{1}) << "each end action runs once";
}

}  // namespace
}  // namespace game

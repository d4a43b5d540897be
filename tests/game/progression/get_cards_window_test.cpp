/*
 * Buys ten cards at once or shows an empty reveal, and steps simulated time to watch tiles appear,
 * the close button unlock and the end actions run. Cards reach the grid only when the reveal
 * window is closed, so the tests check the window first, tap close and then check the grid.
 */
#include "game/progression/get_cards_window.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progression/card_screens_fixture.h"

namespace game {
namespace {

using game_test::CardScreensTest;
using game_test::TestCard;

// Tiles join the layout one at a time as they are revealed, so its child count is the progress so
// far.
int Revealed(const GetCardsWindow& window) {
  return window.cardsLayout->childCount();
}

TEST_F(CardScreensTest, TenTilesFlipInOverAboutASecondAndCloseWaitsForTheLast) {
  Start(950);
  Tap(panel.buyTenCardsButton->transform());
  GetCardsWindow& window = *windows.reveal;
  ASSERT_TRUE(window.gameObject()->activeSelf());
  engine::Application::StepSeconds(0.45f);
  // The bounds are loose, 4 to 7 tiles, so the check does not hang on exact frame times.
  EXPECT_GT(Revealed(window), 3);
  EXPECT_LT(Revealed(window), 8);
  EXPECT_FALSE(window.closeBtn->IsInteractable());
  EXPECT_TRUE(cards->ActiveCards().empty()) << "the grid fills when the window closes";

  engine::Application::StepSeconds(0.6f);
  EXPECT_EQ(Revealed(window), 10);
  EXPECT_FALSE(window.Revealing());
  EXPECT_TRUE(window.closeBtn->IsInteractable());
  EXPECT_EQ(window.cardsLayout->GetChild(9)->localScale(), glm::vec3(1.0f));

  // Each owned card adds one however often it was drawn, which is why the sum matches the grid and
  // not the ten tiles.
  int owned = 0;
  for (const BonusCardInGameData& record : cards->CardInGameDatas()) owned += record.Bought;
  Tap(window.closeBtn->transform());
  engine::Application::StepSeconds(0.3f);
  EXPECT_FALSE(window.gameObject()->activeSelf());
  EXPECT_EQ(cards->ActiveCards().size(), static_cast<std::size_t>(owned));
}

TEST_F(CardScreensTest, ACardDrawnTenTimesGetsTenRevealTilesAndOneGridTile) {
  // With a single card to draw from, all ten draws must give the same one.
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  Core().CardsLevelDatas.resize(1);
  Core().CardsLevelDatas[0].AvailableCardsCount = 1;
  Start(950);
  Tap(panel.buyTenCardsButton->transform());
  engine::Application::StepSeconds(1.2f);
  GetCardsWindow& window = *windows.reveal;
  ASSERT_EQ(Revealed(window), 10);
  for (int i = 0; i < 10; ++i) {
    auto* tile = window.cardsLayout->GetChild(i)->gameObject()->GetComponent<BonusCard>();
    // The first of the ten copies makes the card owned and the other nine are collected towards an
    // upgrade that needs 2.
    EXPECT_EQ(tile->cardsCollectedTxt->text(), "9/2") << "every tile shows the state after all ten";
  }
  Tap(window.closeBtn->transform());
  ASSERT_EQ(cards->ActiveCards().size(), 1u);
  EXPECT_EQ(GridTile(0)->cardsCollectedTxt->text(), "9/2");
  EXPECT_TRUE(GridTile(0)->upgradeAvailableMark->activeSelf());
}

TEST_F(CardScreensTest, NothingToRevealLogsSomeErrorYetClosingRunsTheEndActions) {
  Start(0);
  GetCardsWindow& window = *windows.reveal;
  std::vector<int> order;
  // The capture has to exist before ShowCards logs its message.
  engine::Log::Capture log;
  window.RemoveCards();
  window.Show(true);
  // The end action is kept even though there is nothing to reveal, and runs on the close tap.
  window.ShowCards([&order] { order.push_back(1); });
  EXPECT_TRUE(log.Contains("Some error"));
  engine::Application::StepSeconds(0.2f);
  EXPECT_EQ(Revealed(window), 0);
  Tap(window.closeBtn->transform());
  EXPECT_EQ(order, std::vector<int>{1});
  Tap(window.closeBtn->transform());
  EXPECT_EQ(order, std::vector<int>{1}) << "each end action runs once";
}

}  // namespace
}  // namespace game

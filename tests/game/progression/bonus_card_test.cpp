/*
 * Drives the card screens through taps, wheel turns and direct edits of the cards manager's
 * records, then reads the resulting tiles and windows. A test first replaces the catalogue in the
 * config, then calls Start with crystals and an optional edit of the save, and only then looks
 * tiles up. Changing a record does not redraw its tile, so the tests that edit records call
 * UpdateDisplay or AddNewCard before checking.
 */
#include "game/progression/bonus_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/card_information_window.h"
#include "game/progression/card_screens_fixture.h"
#include "game/progression/get_cards_window.h"

namespace game {
namespace {

using game_test::CardScreensTest;
using game_test::TestCard;

TEST_F(CardScreensTest, TileShowsLevelDuplicatesFillAndTheUpgradeMark) {
  Core().BonusCards = {TestCard("Hide", Rarity::Rare)};
  // A record lists name, owned, zero-based level and spare duplicates. Level 0 therefore reads
  // "Level 1", and the next upgrade costs level + 2 duplicates, here 2.
  Start(0, [](SaveData& save) { save.BonusCardInGamesDatas = {{"Hide", true, 0, 0}}; });
  BonusCard* tile = GridTile(0);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->gameObject()->name(), "CardTile0");
  EXPECT_EQ(tile->cardLevelTxt->text(), "Level 1");
  EXPECT_EQ(tile->cardsCollectedTxt->text(), "0/2");
  EXPECT_EQ(tile->filledImg->fillAmount(), 0);
  EXPECT_FALSE(tile->upgradeAvailableMark->activeSelf());
  EXPECT_FALSE(tile->newCardMark->activeSelf()) << "a card owned before this start is not new";
  const Color rare = Core().GetRarityColor(Rarity::Rare);
  EXPECT_EQ(tile->rarityImg->color(), glm::vec4(rare.r, rare.g, rare.b, rare.a));

  // Three duplicates against a price of two would fill 1.5, so the expected 1 shows the fill is
  // capped while the text keeps the true count.
  cards->GetCardInGameData("Hide")->CardsCollected = 3;
  tile->UpdateDisplay();
  EXPECT_EQ(tile->cardsCollectedTxt->text(), "3/2");
  EXPECT_EQ(tile->filledImg->fillAmount(), 1);
  EXPECT_TRUE(tile->upgradeAvailableMark->activeSelf());

  // The level is set directly, not through UpgradeCard, so the three duplicates are not spent and
  // exactly meet the new price of 1 + 2 = 3.
  cards->GetCardInGameData("Hide")->Level = 1;
  tile->UpdateDisplay();
  EXPECT_EQ(tile->cardLevelTxt->text(), "Level 2");
  EXPECT_EQ(tile->cardsCollectedTxt->text(), "3/3");
  cards->GetCardInGameData("Hide")->CardsCollected = 1;
  tile->UpdateDisplay();
  EXPECT_FLOAT_EQ(tile->filledImg->fillAmount(), 1.0f / 3);
  EXPECT_FALSE(tile->upgradeAvailableMark->activeSelf());
}

TEST_F(CardScreensTest, TappingANewTileOpensItsDetailsAndClearsTheMarkAtOnce) {
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  Core().CardsLevelDatas.resize(1);
  // With a pool of one card, the draw can only give "Hide", whatever the random numbers are.
  Core().CardsLevelDatas[0].AvailableCardsCount = 1;
  // 100 crystals pay for exactly one single draw.
  Start(100);
  Tap(panel.buyCardButton->transform());
  engine::Application::StepSeconds(0.5f);
  // The tile is looked up only after this tap, because the grid takes a new card when the reveal
  // closes.
  Tap(windows.reveal->closeBtn->transform());
  engine::Application::StepSeconds(0.3f);
  BonusCard* tile = GridTile(0);
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->newCardMark->activeSelf());

  Tap(tile->transform());
  EXPECT_FALSE(tile->newCardMark->activeSelf());
  EXPECT_FALSE(cards->GetCardInGameData("Hide")->New);
  EXPECT_TRUE(windows.information->gameObject()->activeSelf());
  EXPECT_EQ(windows.information->cardName->text(), "Hide");
  // The details window has a tile of its own, whose mark must be off as well as the one in the
  // grid.
  EXPECT_FALSE(windows.information->card->newCardMark->activeSelf());
}

TEST_F(CardScreensTest, AGridBeyondThreeRowsScrollsToItsLastTile) {
  Core().BonusCards.clear();
  std::vector<BonusCardInGameData> owned;
  for (int i = 0; i < 30; ++i) {
    Core().BonusCards.push_back(TestCard("Card" + std::to_string(i), Rarity::Common));
    owned.emplace_back("Card" + std::to_string(i), true, 0, 0);
  }
  Start(0, [&owned](SaveData& save) { save.BonusCardInGamesDatas = owned; });
  ASSERT_EQ(cards->ActiveCards().size(), 30u);
  BonusCard* last = GridTile(29);
  // Taken before any scrolling, while the first tile is still in view, so that the pointer can
  // later be placed over the grid.
  const glm::vec2 first =
      engine::ScreenCentreOf(*static_cast<engine::RectTransform*>(GridTile(0)->transform()));
  Tap(last->transform());
  EXPECT_FALSE(windows.information->gameObject()->activeSelf()) << "clipped below the view";

  engine::Input::InjectPointerMove(first);
  // The pointer move gets a frame of its own, so it has been handled before the wheel events
  // arrive.
  engine::Application::StepFrames(1);
  for (int i = 0; i < 10; ++i) engine::Input::InjectWheel({0, -1});
  engine::Application::StepFrames(2);
  // Same tile as before. Only the scroll has changed its place, so a window opening now proves the
  // tile became reachable.
  Tap(last->transform());
  EXPECT_TRUE(windows.information->gameObject()->activeSelf());
  EXPECT_EQ(windows.information->cardName->text(), "Card29");
}

// The names of the grid's tiles as laid out, first row first.
std::vector<std::string> GridOrder(const engine::Transform& grid) {
  std::vector<std::string> names;
  for (const auto& child : grid.gameObject()->children())
    if (child->activeSelf() && !child->IsDestroying()) names.push_back(child->name());
  // Tiles that are hidden or already marked for destruction may still be children of the grid, and
  // would otherwise be listed beside their replacements.
  return names;
}

TEST_F(CardScreensTest, TheGridShowsTheWholeCatalogueInRarityOrderWithUnownedCardsAsSilhouettes) {
  // The catalogue order differs from the rarity order on purpose. Sorted, it is Flint, Hide, Helm,
  // Crown, and only Helm is owned, so the one real tile stands third among the silhouettes.
  Core().BonusCards = {TestCard("Flint", Rarity::Common), TestCard("Crown", Rarity::Legendary),
                       TestCard("Helm", Rarity::Rare), TestCard("Hide", Rarity::Common)};
  Start(0, [](SaveData& save) {
    save.BonusCardInGamesDatas = {{"Flint", false, 0, 0},
                                  {"Crown", false, 0, 0},
                                  {"Helm", true, 0, 0},
                                  {"Hide", false, 0, 0}};
  });
  EXPECT_EQ(GridOrder(*panel.cardsLayout),
            (std::vector<std::string>{"CardTileLocked0", "CardTileLocked1", "CardTile0",
                                      "CardTileLocked2"}));
  ASSERT_EQ(cards->LockedCards().size(), 3u);
  // Silhouettes are numbered in rarity order too, so index 2 is Crown although it is second in the
  // catalogue.
  const BonusCard& crown = *cards->LockedCards()[2];
  EXPECT_EQ(crown.cardData()->Name, "Crown");
  EXPECT_EQ(crown.cardLevelTxt->text(), "");
  EXPECT_FALSE(crown.filledPart->activeSelf());
  EXPECT_FALSE(crown.upgradeAvailableMark->activeSelf());
  const Color legendary = Core().GetRarityColor(Rarity::Legendary);
  EXPECT_LT(crown.rarityImg->color().r, legendary.r) << "a dimmed frame";
  EXPECT_LT(crown.iconImg->color().g, 0.2f) << "a dark silhouette";
  Tap(crown.transform());
  EXPECT_FALSE(windows.information->gameObject()->activeSelf()) << "nothing to show yet";

  // The legendary joins: its tile takes the silhouette's place.
  cards->GetCardInGameData("Crown")->Bought = true;
  // No draw happens here, so the record is marked as owned by hand first. Index 1 is Crown in the
  // catalogue's own order, which the grid's sorting leaves alone.
  cards->AddNewCard(Core().BonusCards[1]);
  engine::Application::StepFrames(1);
  EXPECT_EQ(
      GridOrder(*panel.cardsLayout),
      (std::vector<std::string>{"CardTileLocked0", "CardTileLocked1", "CardTile0", "CardTile1"}));
  // Owned tiles are numbered separately from silhouettes, so Crown becomes tile 1 after Helm's
  // tile 0.
  EXPECT_EQ(GridTile(1)->cardData()->Name, "Crown");
  EXPECT_EQ(GridTile(1)->cardLevelTxt->text(), "Level 1");
  EXPECT_EQ(cards->LockedCards().size(), 2u);
}

}  // namespace
}  // namespace game

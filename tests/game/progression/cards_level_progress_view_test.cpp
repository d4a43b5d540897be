/*
 * Checks what the cards tab tells the player: progress to the next cards level, what that level
 * brings, the summed boosts and the odds of the next draw. Most tests put a small catalogue into
 * the config before Start, because the managers and screens are set up from it there, and then
 * compare the texts on the panel and windows. The tests that leave the config alone depend on the
 * designer data, so editing that data can change their results.
 */
#include "game/progression/cards_level_progress_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/random.h"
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
  Core().CardsLevelDatas.resize(2);
  Core().CardsLevelDatas[0].CardsToNextLevel = 4;
  // One card of the four needed gives the "1/4" text and a fill of 0.25.
  Start(0, [](SaveData& save) { save.bonusCardsCount = 1; });
  engine::Application::StepFrames(1);
  const CardsLevelProgressView& view = *panel.levelProgress;
  EXPECT_EQ(view.lvlProgressTxt->text(), "1/4");
  EXPECT_FLOAT_EQ(view.lvlProgressFillImg->fillAmount(), 0.25f);
  EXPECT_EQ(view.lvlCounterTxt->text(), "1");

  // Three draws bring the count from 1 to 4, which completes the first level. The second of the
  // two levels is the last, hence "Max level" and a full bar after the recalculation.
  for (int i = 0; i < 3; ++i) cards->BuyCardAction();
  EXPECT_EQ(view.lvlProgressTxt->text(), "1/4") << "moves when the bonuses are recalculated";
  cards->RecalculateBonuses();
  EXPECT_EQ(view.lvlProgressTxt->text(), "Max level");
  EXPECT_EQ(view.lvlProgressFillImg->fillAmount(), 1);
  EXPECT_EQ(view.lvlCounterTxt->text(), "2");
}

TEST(CardsLevelNextText, SaysWhatTheNextLevelBrings) {
  const std::vector<BonusCardData> catalogue = {
      TestCard("A", Rarity::Common), TestCard("B", Rarity::Common), TestCard("C", Rarity::Rare),
      TestCard("D", Rarity::Common), TestCard("E", Rarity::Legendary)};
  auto level = [](int available) {
    CardsLevelData data;
    data.AvailableCardsCount = available;
    return data;
  };
  // The counts are pool sizes taken from the front of the catalogue. Going from 2 to 4 adds C and
  // D, and Rare is the rarest of them; going from 3 to 4 adds only a Common, which is not named.
  // The 9 exceeds the five cards there are, so just E counts as new.
  const struct {
    int now;
    int next;  // 0: the current level is the last
    const char* text;
  } cases[] = {
      {2, 4, "Next level: 2 more cards, Rare among them"},
      {3, 4, "Next level: 1 more card"},
      {4, 9, "Next level: 1 more card, Legendary among them"},
      {5, 5, "Next level: rarer cards more often"},
      {5, 0, "Every card can drop"},
  };
  for (const auto& c : cases) {
    const CardsLevelData next = level(c.next);
    EXPECT_EQ(
        CardsLevelProgressView::NextLevelText(level(c.now), c.next ? &next : nullptr, catalogue),
        c.text);
  }
}

TEST_F(CardScreensTest, TheLevelBarSaysWhatTheDesignerDatasNextLevelBrings) {
  Start(0);
  EXPECT_EQ(panel.levelProgress->lvlNextTxt->text(), "Next level: 4 more cards, Rare among them");
}

TEST_F(CardScreensTest, TotalBoostsAreFilledAtStartAndFollowEveryRecalculation) {
  Core().BonusCards = {TestCard("Hide", Rarity::Common)};
  Start(0);
  EXPECT_EQ(windows.totalBoosts->boostsTxt->text(), "\nAll units health +0%\nAll units damage +0%");
  // The record is marked as bought by hand, and AddNewCard must then refresh the text without a
  // separate recalculation call. The test card's 12.5 is shown as 13, and its type is unit health,
  // so the damage line stays at 0.
  cards->GetCardInGameData("Hide")->Bought = true;
  cards->AddNewCard(Core().BonusCards[0]);
  EXPECT_EQ(windows.totalBoosts->boostsTxt->text(),
            "\nAll units health +13%\nAll units damage +0%");
  Tap(panel.totalBoostsButton->transform());
  EXPECT_TRUE(windows.totalBoosts->gameObject()->activeSelf());
}

// The shown figure of "Rare: 15.5%", or -1 when the text has another form.
double ShownChance(const engine::Text& text, const std::string& rarity) {
  const std::string prefix = rarity + ": ";
  const std::string& shown = text.text();
  // The prefix is tested first, so back() is not reached on an empty string.
  if (shown.rfind(prefix, 0) != 0 || shown.back() != '%') return -1;
  // For "Rare: 15.5%" the prefix takes 6 of the 11 characters and the percent sign one, which
  // leaves the 4 of "15.5".
  return std::stod(shown.substr(prefix.size(), shown.size() - prefix.size() - 1));
}

// At every cards level of the designer data the window shows the true odds of the next draw: the
// four figures add up to 100, a rarity with no card in the pool reads 0, and ten thousand draws
// land within two points of each figure.
TEST_F(CardScreensTest, DropChancesShowEachRaritysShareOfTheNextDrawAtEveryCardsLevel) {
  const std::size_t levels = Core().CardsLevelDatas.size();
  constexpr int kDraws = 10000;
  for (std::size_t level = 0; level < levels; ++level) {
    SCOPED_TRACE("cards level index " + std::to_string(level));
    // Start builds a whole new set of managers and windows, so the ones from the previous level
    // have to go first. Seeding again makes each level's draws independent of how many came
    // before.
    engine::Application::Shutdown();
    engine::Random::Seed(11);
    Start(0, [level](SaveData& save) { save.bonusCardsLevel = static_cast<int>(level); });
    Tap(panel.dropChancesButton->transform());
    const CardsDropChanceWindow& window = *windows.dropChances;
    ASSERT_TRUE(window.gameObject()->activeSelf());
    const struct {
      Rarity rarity;
      const char* name;
      const engine::Text& text;
    } lines[] = {{Rarity::Common, "Common", *window.commonChanceTxt},
                 {Rarity::Rare, "Rare", *window.rareChanceTxt},
                 {Rarity::Mystical, "Mystical", *window.mysticalChanceTxt},
                 {Rarity::Legendary, "Legendary", *window.legendaryChanceTxt}};
    std::map<Rarity, int> pooled, drawn;
    const int pool = Core().CardsLevelDatas[level].AvailableCardsCount;
    // The pool is the first AvailableCardsCount cards in catalogue order, so that count must not
    // exceed the catalogue's size.
    for (int i = 0; i < pool; ++i) {
      ++pooled[Core().BonusCards[static_cast<std::size_t>(i)].Rarity];
    }
    for (int i = 0; i < kDraws; ++i) {
      const BonusCardInGameData* record = cards->GetRandomAvailableCard();
      ASSERT_NE(record, nullptr);
      ++drawn[Core().GetBonusCardData(record->Name)->Rarity];
    }
    double sum = 0;
    for (const auto& line : lines) {
      SCOPED_TRACE(line.text.text());
      const double shown = ShownChance(line.text, line.name);
      ASSERT_GE(shown, 0) << "the text keeps its \"Rare: {0}%\" form";
      sum += shown;
      // Indexing the map adds a zero for a rarity that was not counted, so absent rarities need no
      // special case.
      if (pooled[line.rarity] == 0) {
        EXPECT_EQ(shown, 0) << "cannot drop at this level";
      }
      // With ten thousand draws the standard deviation of a share is at most half a point, so two
      // points leave wide room for chance.
      EXPECT_NEAR(100.0 * drawn[line.rarity] / kDraws, shown, 2);
    }
    EXPECT_NEAR(sum, 100, 1e-9);
  }
  const Color rare = Core().GetRarityColor(Rarity::Rare);
  EXPECT_EQ(windows.dropChances->rareChanceTxt->color(), glm::vec4(rare.r, rare.g, rare.b, rare.a));
}

TEST_F(CardScreensTest, DropChancesRoundToTenthsThatStillAddUpAndNeverHideATinyChance) {
  // Three commons at 1 and one legendary at 0.0002: thirds, and a chance below a twentieth of a
  // percent.
  Core().BonusCards = {TestCard("A", Rarity::Common), TestCard("B", Rarity::Common),
                       TestCard("C", Rarity::Rare), TestCard("D", Rarity::Legendary)};
  Core().CardsLevelDatas.resize(1);
  Core().CardsLevelDatas[0].AvailableCardsCount = 4;
  // The weight counts per card: two commons make 2 of 3.0002, the rare 1 and the legendary 0.0002.
  // The exact shares are about 66.662, 33.331 and 0.007 percent. The last is lifted to 0.1, so
  // Common reads 66.6 instead of the nearest tenth, 66.7, and the sum stays 100.
  Core().CardsLevelDatas[0].RarityDatas = {
      {Rarity::Common, 1}, {Rarity::Rare, 1}, {Rarity::Legendary, 0.0002f}};
  Start(0);
  Tap(panel.dropChancesButton->transform());
  const CardsDropChanceWindow& window = *windows.dropChances;
  EXPECT_EQ(window.commonChanceTxt->text(), "Common: 66.6%");
  EXPECT_EQ(window.rareChanceTxt->text(), "Rare: 33.3%");
  EXPECT_EQ(window.mysticalChanceTxt->text(), "Mystical: 0%");
  EXPECT_EQ(window.legendaryChanceTxt->text(), "Legendary: 0.1%");
}

}  // namespace
}  // namespace game

/*
 * Takes a saved game through evolving to the next age and travelling to the next timeline, by
 * tapping the real menu. LaunchWith puts a chosen record on disk and loads the menu from it; tests
 * then open the evolution tab, tap, and compare the managers, the labels, the saved file and the
 * analytics lines. Evolving goes through a yes or no question, takes the whole coin balance and
 * resets part of the progress. The helpers dereference the managers' instances, so they need a
 * launch first.
 */
#include "game/progression/evolution_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/buy_unit_card.h"
#include "game/battle/level_manager.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/helper.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/progression/timeline_view.h"
#include "game/progression/upgrade_manager.h"
#include "game/ui/menu_fixture.h"

namespace game {
namespace {

// The real game on a chosen save, with the evolution sub-tab a tap away.
class EvolutionTest : public game_test::MenuTest {
 protected:
  // The save is taken by value because the tutorial flag is forced on in the copy. Preferences and
  // record must both be on disk before the menu loads, since it starts from what is stored there.
  void LaunchWith(SaveData save) {
    save.tutorCompleted = true;
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    LoadMenuAsSaved();
  }
  void OpenEvolutionTab() {
    Tap("TabUpgrades");
    Tap("TabSubEvolution");
  }
  // The evolve button, then the question's yes.
  void EvolveThroughTheQuestion() {
    Tap("EvolveButton");
    engine::Application::StepSeconds(0.2f);
    Tap("EvolveConfirmYes");
    engine::Application::StepSeconds(0.2f);
  }

  static EvolutionManager& Evolution() { return *EvolutionManager::Instance(); }
  static LevelManager& Levels() { return *LevelManager::Instance(); }
  static SaveData& Save() { return SaveManager::Instance()->GameData(); }
  static int Coins() { return CurrencyManager::Instance()->CoinsCount(); }
  static int Ages() { return static_cast<int>(CurrentConfig().core.AgeDatas.size()); }
  static std::string Panel() { return Evolution().timelineView->ShownPanel(); }
  // The price of evolving from age index `from` in the first timeline, written out from the
  // shipped curve (9000, times 3.5 an age, the fraction dropped) rather than computed by it.
  static int Price(int from) {
    // 385875 times 3.5 is 1350562.5, so the last entry is where the dropped fraction shows.
    static constexpr int kPrices[] = {9000, 31500, 110250, 385875, 1350562};
    // The index must lie from 0 to 4. One test asks for the price at the last age, so a sixth age
    // in the config would need a sixth entry here.
    return kPrices[from];
  }
  static std::string AgeName(int index) {
    return CurrentConfig().core.AgeDatas[static_cast<std::size_t>(index)].ageName;
  }
  // Reads the file itself, so a change that was made in memory but not saved shows up. If the text
  // cannot be read or parsed, the caller still gets a default record to compare.
  static SaveData FileRecord() {
    engine::Result<std::string> text = engine::Storage::Read("general.json");
    EXPECT_TRUE(text.Ok());
    engine::Result<SaveData> record = SaveData::FromJson(text.Ok() ? *text : "");
    return record.Ok() ? record.Value() : SaveData();
  }
  static glm::vec4 NotEnough() {
    const Color c = CurrentConfig().core.NotEnoughColor;
    return {c.r, c.g, c.b, c.a};
  }
  std::vector<std::string> EvolveEvents() const {
    std::vector<std::string> events;
    // The closing quote is part of the search, so an event whose name merely begins with the same
    // word is not counted.
    for (const std::string& line : AnalyticsLines())
      if (line.find("\"event\":\"evolve\"") != std::string::npos) events.push_back(line);
    return events;
  }
};

// Coins as a multiple of the first evolution's price.
class EvolvePaymentTest : public EvolutionTest, public ::testing::WithParamInterface<int> {};

TEST_P(EvolvePaymentTest, EvolvingTakesEveryCoinFromThePriceUp) {
  SaveData save;
  // Gives 9000 or 45000 coins. Both must end at 0, which shows that the whole balance goes and not
  // just the price.
  save.coinsCount = Price(0) * GetParam();
  LaunchWith(save);
  OpenEvolutionTab();
  // White marks a price the player can pay; a price out of reach takes the config's
  // NotEnoughColor.
  EXPECT_EQ(Evolution().evolvePriceTxt->color(), glm::vec4(1));
  EvolveThroughTheQuestion();
  EXPECT_EQ(Levels().PlayerAgeIndex(), 1);
  EXPECT_EQ(Coins(), 0);
}

// The lambda replaces the default numeric suffix of each test name with words, and these may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Coins, EvolvePaymentTest, ::testing::Values(1, 5), [](const auto& info) {
  return info.param == 1 ? "EqualToThePrice" : "FarAboveThePrice";
});

TEST_F(EvolutionTest, TooFewCoinsShowTheShortPriceAndChangeNothing) {
  SaveData save;
  // One coin short, 8999 against 9000, is the closest a refusal can get to the limit.
  save.coinsCount = Price(0) - 1;
  LaunchWith(save);
  OpenEvolutionTab();
  EXPECT_EQ(Evolution().evolvePriceTxt->text(), Helper::FormatNumber(Price(0)));
  EXPECT_EQ(Evolution().evolvePriceTxt->color(), NotEnough());
  Tap("EvolveButton");
  EXPECT_EQ(Levels().PlayerAgeIndex(), 0);
  EXPECT_EQ(Coins(), Price(0) - 1);
  EXPECT_TRUE(EvolveEvents().empty());
}

TEST_F(EvolutionTest, TheButtonAsksFirstNamingTheAgeAndTheCoinsAndWelcomesTheNewAge) {
  SaveData save;
  // The extra 740 tells the balance from the price: the question must name 9740, what the player
  // loses, and not 9000.
  save.coinsCount = Price(0) + 740;
  LaunchWith(save);
  OpenEvolutionTab();
  Tap("EvolveButton");
  engine::Application::StepSeconds(0.2f);
  ASSERT_TRUE(Active("EvolveConfirm"));
  EXPECT_EQ(engine::GameObject::Find("EvolveConfirmMessage")->GetComponent<engine::Text>()->text(),
            "Evolve to the " + AgeName(1) + " Age? It takes all your " +
                Helper::FormatNumber(Price(0) + 740) + " coins.");
  Tap("EvolveConfirmNo");
  engine::Application::StepSeconds(0.2f);
  EXPECT_FALSE(Active("EvolveConfirm"));
  EXPECT_EQ(Levels().PlayerAgeIndex(), 0) << "no changes nothing";
  EXPECT_EQ(Coins(), Price(0) + 740);

  // Asking again after a no must work as if the question had not been opened before.
  EvolveThroughTheQuestion();
  EXPECT_EQ(Levels().PlayerAgeIndex(), 1);
  ASSERT_TRUE(Active("EvolveCelebration"));
  EXPECT_EQ(
      engine::GameObject::Find("EvolveCelebrationMessage")->GetComponent<engine::Text>()->text(),
      "Welcome to the " + AgeName(1) + " Age!");
  Tap("EvolveCelebrationClose");
  engine::Application::StepSeconds(0.2f);
  EXPECT_FALSE(Active("EvolveCelebration"));
}

TEST_F(EvolutionTest, EvolvingResetsFoodKeepsHealthSavesAndReports) {
  SaveData save;
  save.coinsCount = Price(0);
  // The starting levels differ from 1, so the food level going back to 1 and the health level
  // staying at 3 can both be seen.
  save.foodLevel = 4;
  save.healthLevel = 3;
  save.ageBattleNumber = 6;
  LaunchWith(save);
  // Taken before evolving, to compare the health itself as well as its level.
  const float health = UpgradeManager::Instance()->GetHealthCount();
  int evolved = 0;
  // The subscription is held in a local so that it lasts until the count is checked.
  const engine::Subscription counted = Evolution().OnEvolved().Subscribe([&] { ++evolved; });
  OpenEvolutionTab();
  EvolveThroughTheQuestion();

  EXPECT_EQ(evolved, 1);
  EXPECT_EQ(UpgradeManager::Instance()->FoodLevel, 1);
  EXPECT_EQ(UpgradeManager::Instance()->HealthLevel, 3);
  EXPECT_EQ(UpgradeManager::Instance()->GetHealthCount(), health);
  EXPECT_EQ(Levels().AgeBattleNumber(), 0);
  // Nothing in the test asks for a save, so evolving has to write the file itself.
  const SaveData file = FileRecord();
  EXPECT_EQ(file.playerAge, 1);
  EXPECT_EQ(file.ageBattleNumber, 0);
  EXPECT_EQ(file.foodLevel, 1);
  EXPECT_EQ(file.healthLevel, 3);
  EXPECT_EQ(file.coinsCount, 0);
  const std::vector<std::string> events = EvolveEvents();
  // Asserted because the next check reads the first event. The age it reports is the one evolved
  // into, not the one left.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("\"params\":{\"current-age\":\"" + AgeName(1) + "\"}"),
            std::string::npos)
      << events[0];
  // The new age's roster, names and the next price, at once.
  const auto& roster = CurrentConfig().core.AgeDatas[1].unitDatas;
  // An assert again, as front() below needs a roster that is not empty.
  ASSERT_EQ(Levels().buyUnitCards().size(), roster.size());
  EXPECT_EQ(Levels().buyUnitCards().front()->UnitData()->Name, roster.front().Name);
  EXPECT_EQ(Evolution().currentAgeNameTxt->text(), AgeName(1));
  EXPECT_EQ(Evolution().nextAgeNameTxt->text(), AgeName(2));
  EXPECT_EQ(Evolution().evolvePrice, static_cast<float>(Price(1)));
  EXPECT_EQ(Panel(), "default");
}

TEST_F(EvolutionTest, EvolvingIntoTheLastAgeShowsTheMaxAgePanelAndGoesNoFurther) {
  const int last = Ages() - 1;
  SaveData save;
  save.playerAge = last - 1;
  // More than this step costs. Evolving still empties the balance, so the guard below is given its
  // own coins.
  save.coinsCount = Price(last - 1) + Price(last);
  LaunchWith(save);
  OpenEvolutionTab();
  ASSERT_EQ(Panel(), "default");
  EvolveThroughTheQuestion();

  EXPECT_EQ(Levels().PlayerAgeIndex(), last);
  EXPECT_EQ(Panel(), "maxAge");
  EXPECT_FALSE(Active("EvolveButton"));
  EXPECT_EQ(engine::GameObject::Find("MaxAgeName")->GetComponent<engine::Text>()->text(),
            AgeName(last));
  // The guard: a request at the last age, even with the coins for it, does nothing.
  CurrencyManager::Instance()->SetCoinsCount(Price(last) * 2);
  // The button is hidden at the last age, so both ways of evolving are called directly. Neither
  // may take coins or move the age.
  Evolution().EvolvePlayerAge();
  Evolution().EvolveAgeCheat();
  EXPECT_EQ(Levels().PlayerAgeIndex(), last);
  EXPECT_EQ(Coins(), Price(last) * 2);
  EXPECT_EQ(FileRecord().playerAge, last);
}

TEST_F(EvolutionTest, TheFirstTimelineIsTimelineOneOnEveryLabel) {
  SaveData save;
  // As many completed locations as there are ages, together with the last age, bring up the
  // "complete" panel. The last age without them shows "maxAge".
  save.locationsCompleted = Ages();
  save.playerAge = Ages() - 1;
  LaunchWith(save);
  OpenEvolutionTab();
  EXPECT_EQ(Panel(), "complete");
  // The first timeline has index 0, and the label shows the index plus one.
  EXPECT_EQ(Evolution().timelineLabelTxt->text(), "Timeline 1");
  EXPECT_EQ(Evolution().timelineView->maxAgeTimelineLabel->text(), "Timeline 1");
  for (const auto& caption : Evolution().travelBtnsTxt)
    EXPECT_EQ(caption->text(), "Travel to Timeline 1");
}

TEST_F(EvolutionTest, TravellingStartsTheNextTimelineAtDoublePrices) {
  SaveData save;
  save.locationsCompleted = Ages();
  save.playerAge = Ages() - 1;
  save.coinsCount = 5000;
  save.crystalsCount = 70;
  save.foodLevel = 5;
  save.healthLevel = 4;
  LaunchWith(save);
  // The price of level 1 is taken before the journey although the food level is 5, so that the
  // same level is compared afterwards.
  const int foodPrice = UpgradeManager::Instance()->CalculatePrice(
      1, UpgradeManager::Instance()->UpgradeFoodPriceInfo);
  OpenEvolutionTab();
  Tap("TravelButton");
  // Travelling reloads the game, so the managers are fetched again through their instances from
  // here on.
  RunUntilLoaded();

  EXPECT_EQ(Levels().currentTimeline(), 1);
  EXPECT_EQ(Levels().PlayerAgeIndex(), 0);
  EXPECT_EQ(Levels().CurrentLevelIndex(), 0);
  EXPECT_EQ(Levels().locationsCompleted(), 0);
  EXPECT_EQ(Coins(), 0);
  // Crystals survive the journey while coins and both upgrade levels start over.
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), 70);
  EXPECT_EQ(UpgradeManager::Instance()->FoodLevel, 1);
  EXPECT_EQ(UpgradeManager::Instance()->HealthLevel, 1);
  // Units and upgrades cost twice as much; evolving by the timeline growth's price factor.
  const UnitData& second = CurrentConfig().core.AgeDatas[0].unitDatas[1];
  EXPECT_EQ(Levels().UnitPrice(second), second.CoinsPrice * 2);
  EXPECT_EQ(UpgradeManager::Instance()->CalculatePrice(
                1, UpgradeManager::Instance()->UpgradeFoodPriceInfo),
            foodPrice * 2);
  // Compared as floats with a tolerance, because the growth factor need not give a whole number.
  EXPECT_FLOAT_EQ(Evolution().evolvePrice,
                  static_cast<float>(Price(0)) * CurrentConfig().core.TimelineGrowth.EvolvePrice);
  OpenEvolutionTab();
  // With age 0 and no completed locations the tab offers evolving again.
  EXPECT_EQ(Panel(), "default");
  EXPECT_EQ(Evolution().timelineLabelTxt->text(), "Timeline 2");
}

TEST_F(EvolutionTest, WithOneAgeTheNextAgeStaysEmptyAndTheMaxAgePanelShows) {
  // Cut before the launch, because the managers read the ages while they start. Index 0 is then
  // also the last age.
  CurrentConfig().core.AgeDatas.resize(1);
  LaunchWith(SaveData{});
  EXPECT_TRUE(Levels().MaxAge());
  // With no next age nothing may be placed at its point, while the current age still gets its one
  // child.
  EXPECT_EQ(Evolution().nextAgePoint->childCount(), 0);
  EXPECT_EQ(Evolution().currentAgePoint->childCount(), 1);
  OpenEvolutionTab();
  EXPECT_EQ(Panel(), "maxAge");
}

}  // namespace
}  // namespace game

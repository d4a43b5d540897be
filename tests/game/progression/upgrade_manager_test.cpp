/*
 * Runs a real UpgradeManager against real save and currency managers and checks levels, coins, the
 * saved record, label texts and price colours. Each test calls Start, which fills the save and
 * then runs both Init calls; after that it buys through the manager's methods or through injected
 * pointer input on the food button. Time moves only when a test steps frames or seconds, so press
 * and hold timings are repeatable. SetUp must load the config first, because the expected refusal
 * colour comes from it.
 */
#include "game/progression/upgrade_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/platform/culture.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "game/core/config_loader.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/progression_query.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/progression/button_press_tracker.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/scene/upgrades_panel_builder.h"
#include "game/scene/widget_factory.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

using engine::Application;
using engine::Input;

constexpr auto kArithmetic = ProgressionCalculateType::Arithmetic;
constexpr auto kGeometric = ProgressionCalculateType::Geometric;

// The upgrade manager with its panel on a headless screen, beside the save and currency
// managers, on a fresh data folder. Food costs 100, 150, 200 … and health 200, 300 ….
class UpgradeManagerTest : public ::testing::Test {
 protected:
  // The folder member is constructed before SetUp runs, so the preferences are reloaded with the
  // fresh folder in place. The shutdown and resets drop static engine state that an earlier test
  // may have left.
  void SetUp() override {
    Application::Shutdown();
    engine::Preferences::Reload();
    Input::Reset();
    engine::EventSystem::Reset();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    engine::WindowOptions options;
    options.width = 1920;
    options.height = 1080;
    options.headless = true;
    ASSERT_TRUE(engine::Window::Open(options));
  }
  // The application shuts down while the window is still open. Resetting the culture keeps a test
  // that chose de-DE from changing the decimal separator in the next one.
  void TearDown() override {
    Application::Shutdown();
    engine::Window::Close();
    Input::Reset();
    engine::EventSystem::Reset();
    engine::Culture::ResetCurrent();
  }

  // Creates the managers and the panel, then runs the start-up: coins first, then upgrades.
  void Start(int coinsInSave, int timeline = 0) {
    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    saves = engine::GameObject::Create("SaveManager", managers)->AddComponent<SaveManager>();
    currency =
        engine::GameObject::Create("CurrencyManager", managers)->AddComponent<CurrencyManager>();
    upgrades =
        engine::GameObject::Create("UpgradeManager", managers)->AddComponent<UpgradeManager>();
    // Each curve is a start value, a step and a type, so food yields 2.5 at level 1 and 3.0 at
    // level 2.
    upgrades->UpgradeFoodInfo = {2.5f, 0.5f, kArithmetic};
    upgrades->UpgradeFoodPriceInfo = {100, 50, kArithmetic};
    upgrades->UpgradeHealthInfo = {500, 100, kArithmetic};
    upgrades->UpgradeHealthPriceInfo = {200, 100, kArithmetic};
    panel = BuildUpgradesPanel(widgets::MakeCanvas("Canvas", 0)->transform());
    ConnectUpgradesPanel(*upgrades, panel);
    // Init reads the levels from the save, so the record has to be filled before either Init runs.
    saves->GameData().coinsCount = coinsInSave;
    saves->GameData().timeline = timeline;
    currency->Init();
    upgrades->Init();
    Application::StepFrames(1);
  }

  // Reads the record back from storage rather than from the manager's memory, so a level found
  // here was really written. A failed read or parse is recorded as a test failure and yields a
  // default record, which lets the caller carry on.
  static SaveData FileRecord() {
    engine::Result<std::string> text = engine::Storage::Read("general.json");
    EXPECT_TRUE(text.Ok());
    engine::Result<SaveData> record = SaveData::FromJson(text.Ok() ? *text : "");
    EXPECT_TRUE(record.Ok());
    return record.Ok() ? record.Value() : SaveData();
  }

  glm::vec2 FoodButtonCentre() const {
    return engine::ScreenCentreOf(
        *static_cast<engine::RectTransform*>(panel.foodButton->transform()));
  }

  // The config holds a Color while labels report a glm::vec4, so the channels are copied over for
  // comparison.
  static glm::vec4 NotEnough() {
    const Color c = CurrentConfig().core.NotEnoughColor;
    return {c.r, c.g, c.b, c.a};
  }

  // Declared first, so it is built before the other members and destroyed after them.
  game_test::TempDataFolder folder;
  SaveManager* saves = nullptr;
  CurrencyManager* currency = nullptr;
  UpgradeManager* upgrades = nullptr;
  UpgradesPanel panel;
};

// Having exactly the price is enough: 100 coins buy level 2 and leave 0. The next food price, 150,
// and the health price, 200, are then both refused without changing levels or coins.
TEST_F(UpgradeManagerTest, CoinsExactlyAtThePriceBuyTheLevelAndTheNextIsRefused) {
  Start(100);
  upgrades->UpgradeFood();
  EXPECT_EQ(upgrades->FoodLevel, 2);
  EXPECT_EQ(currency->CoinsCount(), 0);
  EXPECT_EQ(FileRecord().foodLevel, 2);
  EXPECT_EQ(panel.foodPriceLabel->text(), "150");
  EXPECT_EQ(panel.foodPriceLabel->color(), NotEnough());

  upgrades->UpgradeFood();
  upgrades->UpgradeHealth();
  EXPECT_EQ(upgrades->FoodLevel, 2);
  EXPECT_EQ(upgrades->HealthLevel, 1);
  EXPECT_EQ(currency->CoinsCount(), 0);
}

TEST_F(UpgradeManagerTest, PriceIsTheTruncatedCurveValueTimesTheTimelineNumber) {
  struct Case {
    const char* name;
    CalculationInfo curve;
    int level;
    int timeline;
    int price;
  };
  // Price is the curve value cut to a whole number, times timeline index plus one. 100 × 1.5² is
  // 225 at level 3; 150.9 is cut to 150 and doubled to 300, where multiplying first would give
  // 301. 100 × 10²⁹ and 2e9 × 4 both exceed an int and stop at its maximum instead of wrapping to
  // a small or negative price.
  const Case cases[] = {
      {"first timeline: the curve value", {100, 1.5f, kGeometric}, 3, 0, 225},
      {"timeline index 2 triples it", {100, 50, kArithmetic}, 1, 2, 300},
      {"the fraction goes before the factor", {150.9f, 2, kGeometric}, 1, 1, 300},
      {"a curve beyond the int range is unaffordable",
       {100, 10, kGeometric},
       30,
       0,
       std::numeric_limits<int>::max()},
      {"the factor cannot overflow", {2e9f, 1, kGeometric}, 1, 3, std::numeric_limits<int>::max()},
      {"an unknown curve type costs nothing",
       {100, 2, static_cast<ProgressionCalculateType>(7)},
       1,
       0,
       0},
  };
  Start(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // CalculatePrice reads the timeline from the save at each call, so no new Init is needed
    // between cases.
    saves->GameData().timeline = c.timeline;
    EXPECT_EQ(upgrades->CalculatePrice(c.level, c.curve), c.price);
  }
}

// Index 2 means a factor of 3, so the first price is 300. With 299 coins the purchase is refused,
// and one more coin makes it succeed.
TEST_F(UpgradeManagerTest, FirstFoodUpgradeInTimelineIndexTwoCostsThreeTimesTheCurve) {
  Start(299, 2);
  EXPECT_EQ(panel.foodPriceLabel->text(), "300");
  upgrades->UpgradeFood();
  EXPECT_EQ(upgrades->FoodLevel, 1);
  currency->AddCoins(1);
  upgrades->UpgradeFood();
  EXPECT_EQ(upgrades->FoodLevel, 2);
  EXPECT_EQ(currency->CoinsCount(), 0);
}

TEST_F(UpgradeManagerTest, LabelsShowValuesInTheCultureAndColourOnlyWhatCannotBePaid) {
  ASSERT_TRUE(engine::Culture::SetCurrent("de-DE").Ok());
  Start(150);
  EXPECT_EQ(panel.foodValueLabel->text(), "2,5/s");
  EXPECT_EQ(panel.healthValueLabel->text(), "500");
  EXPECT_EQ(panel.foodLevelLabel->text(), "Level 1");
  EXPECT_EQ(panel.foodPriceLabel->color(), glm::vec4(1));
  EXPECT_EQ(panel.healthPriceLabel->color(), NotEnough());

  // Any change of coins refreshes the colours.
  currency->AddCoins(50);
  // The balance is now 200, exactly the health price, so the label turns white.
  EXPECT_EQ(panel.healthPriceLabel->color(), glm::vec4(1));
  upgrades->UpgradeHealth();
  EXPECT_EQ(panel.healthValueLabel->text(), "600");
  EXPECT_EQ(panel.healthLevelLabel->text(), "Level 2");
  // Buying health spent all 200 coins, so the food price of 100 is out of reach too.
  EXPECT_EQ(panel.foodPriceLabel->color(), NotEnough());
}

TEST_F(UpgradeManagerTest, HealthShowsAsAWholeNumberInShortNotationAndFoodKeepsItsDecimal) {
  struct Case {
    const char* culture;
    int level;
    const char* health;
  };
  // 500 × 1.15^(level − 1): 760.44 at level 4, 1758.94 at level 10.
  const Case cases[] = {
      {"en-US", 1, "500"}, {"en-US", 4, "760"}, {"en-US", 10, "1.76k"}, {"de-DE", 10, "1,76k"}};
  Start(0);
  upgrades->UpgradeHealthInfo = {500, 1.15f, kGeometric};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.culture << " level " << c.level);
    ASSERT_TRUE(engine::Culture::SetCurrent(c.culture).Ok());
    upgrades->HealthLevel = c.level;
    // Assigning the level directly bypasses a purchase, so the labels have to be refreshed by
    // hand.
    upgrades->UpdateDisplay();
    EXPECT_EQ(panel.healthValueLabel->text(), c.health);
    EXPECT_EQ(panel.foodValueLabel->text(), std::string(c.culture) == "de-DE" ? "2,5/s" : "2.5/s");
  }
}

TEST_F(UpgradeManagerTest, HoldingWithCoinsForTwoBuysAtPointEightAndOnePointOhFiveSeconds) {
  // 250 coins pay for exactly two levels, 100 + 150, so the level stays at 3 however long the hold
  // lasts.
  Start(250);
  Input::InjectPointerDown(FoodButtonCentre());
  Application::StepFrames(1);
  ASSERT_TRUE(panel.foodButton->isPressed());
  // Checked a few frames either side of each moment.
  const struct {
    float at;
    int level;
  } checks[] = {{0.75f, 1}, {0.85f, 2}, {1.0f, 2}, {1.1f, 3}, {3.0f, 3}};
  float elapsed = 0;
  for (const auto& check : checks) {
    // Check times count from the press, so only the difference from the previous check is stepped.
    Application::StepSeconds(check.at - elapsed);
    elapsed = check.at;
    EXPECT_EQ(upgrades->FoodLevel, check.level) << "at " << check.at << " s";
  }
  EXPECT_EQ(currency->CoinsCount(), 0);
  EXPECT_FLOAT_EQ(panel.foodButton->interval(), panel.foodButton->minInterval);
  Input::InjectPointerUp(FoodButtonCentre());
  Application::StepFrames(1);
  EXPECT_FALSE(panel.foodButton->isPressed());
  EXPECT_FLOAT_EQ(panel.foodButton->interval(), ButtonPressTracker::kStartInterval);
}

TEST_F(UpgradeManagerTest, HowLongAndWhereAPressEndsDecidesTheLevelsBought) {
  struct Case {
    const char* name;
    float held;
    bool releasedOnButton;
    int holdActions;
    int levelsBought;
  };
  const Case cases[] = {
      {"a tap buys one level", 0.1f, true, 0, 1},
      {"released before 0.8 s: no hold action, the tap buys one", 0.7f, true, 0, 1},
      {"dragged off before 0.8 s: nothing", 0.7f, false, 0, 0},
      {"the end of a hold is not a tap", 0.85f, true, 1, 1},
      {"two hold actions", 1.1f, true, 2, 2},
  };
  Start(100000);
  // A second Init must not double any binding.
  upgrades->Init();
  int holdActions = 0;
  // Hold actions are counted apart from levels, which tells a level bought by holding from one
  // bought by the tap on release.
  auto counter = panel.foodButton->OnHoldAction().Subscribe([&] { ++holdActions; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holdActions = 0;
    // Levels add up across the cases, so each case measures its own gain. The five levels cost
    // 1000 in total, so coins never limit the result.
    const int before = upgrades->FoodLevel;
    Input::InjectPointerDown(FoodButtonCentre());
    Application::StepFrames(1);
    Application::StepSeconds(c.held);
    Input::InjectPointerUp(c.releasedOnButton ? FoodButtonCentre() : glm::vec2(5, 5));
    Application::StepFrames(1);
    // An extra second after the release would expose a hold that kept on firing.
    Application::StepSeconds(1);
    EXPECT_EQ(holdActions, c.holdActions);
    EXPECT_EQ(upgrades->FoodLevel - before, c.levelsBought);
  }
  EXPECT_EQ(upgrades->HealthLevel, 1);
}

TEST_F(UpgradeManagerTest, EvolutionResetKeepsHealthAndTimelineResetClearsBothWithoutHpEvent) {
  Start(0);
  // Levels are put into the save and loaded by a second Init, which avoids paying for them.
  saves->GameData().foodLevel = 4;
  saves->GameData().healthLevel = 3;
  upgrades->Init();
  ASSERT_EQ(upgrades->FoodLevel, 4);
  ASSERT_EQ(upgrades->HealthLevel, 3);
  const float health = upgrades->GetHealthCount();
  int hpChanges = 0;
  auto subscription = ProgressionQuery::BaseHealthChanged().Subscribe([&] { ++hpChanges; });

  upgrades->ResetProgress();
  EXPECT_EQ(upgrades->FoodLevel, 1);
  EXPECT_EQ(upgrades->GetHealthCount(), health);
  EXPECT_EQ(FileRecord().foodLevel, 1);
  EXPECT_EQ(FileRecord().healthLevel, 3);
  EXPECT_EQ(panel.foodValueLabel->text(), "2.5/s");

  upgrades->ResetAllProgress();
  EXPECT_EQ(FileRecord().healthLevel, 1);
  EXPECT_EQ(panel.healthValueLabel->text(), "500");
  EXPECT_EQ(hpChanges, 0);

  currency->AddCoins(200);
  upgrades->UpgradeHealth();
  // The purchase raises the event once, which proves the subscription was live and the zero above
  // meaningful. 200 coins suffice only because the reset brought health back to its level 1 price.
  EXPECT_EQ(hpChanges, 1);
}

TEST_F(UpgradeManagerTest, ASavedLevelBelowOneStartsAtOneInsteadOfPayingThePlayer) {
  Start(0);
  saves->GameData().foodLevel = 0;
  // The step is larger than the start price on purpose: at level 0 the curve would give 100 − 150
  // = −50, and paying a negative price would add coins.
  upgrades->UpgradeFoodPriceInfo = {100, 150, kArithmetic};
  upgrades->Init();
  EXPECT_EQ(upgrades->FoodLevel, 1);
  EXPECT_EQ(panel.foodPriceLabel->text(), "100");
}

}  // namespace
}  // namespace game

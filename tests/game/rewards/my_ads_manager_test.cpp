/*
 * Tests the rewarded-ad rules without any views: the free crystals allowance, its reload timer,
 * the food boost and the battle speed. Launch builds the managers and initializes the ads manager
 * last; Watch then asks for an ad, and the reward passed in runs once the ad is seen to its end.
 * Results are read from the managers, the save data and the events in adsEvents. Stepped frames
 * drive the ads and the timer, while the clock moves when Restart advances it, so time spent away
 * counts through the saved watch time.
 */
#include "game/rewards/my_ads_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/ad_stand_in.h"
#include "game/battle/battle_field.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/core/config_loader.h"
#include "game/core/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/manager_test_fixture.h"
#include "game/progression/upgrade_manager.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_sink.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

using engine::Application;
using std::chrono::hours;

struct SentEvent {
  std::string name;
  nlohmann::ordered_json parameters;
};

// Stands in for the second analytics service.
class RecordingSink : public AnalyticsSink {
 public:
  // The vector is borrowed and has to outlive the sink; the fixture owns it, so the events stay
  // readable after the sink is gone.
  explicit RecordingSink(std::vector<SentEvent>* sent) : sent_(sent) {}
  void Send(const std::string& eventName, const nlohmann::ordered_json& parameters) override {
    sent_->push_back({eventName, parameters});
  }

 private:
  std::vector<SentEvent>* sent_;
};

// The ad rules with the managers they talk to, the ad stand-in (one-second ads) and the default
// game mode's battlefield, on a fresh data folder and a frozen clock. Launch and Restart behave
// like starts of the app: the save file and the preferences carry over, nothing else does.
class MyAdsManagerTest : public game_test::ManagerTest {
 protected:
  void Launch(engine::AdsMode mode = engine::AdsMode::Fill) {
    game_test::CreateAds(game_test::TestNetwork(0, 0.1f, 1), mode);

    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    saves = engine::GameObject::Create("SaveManager", managers)->AddComponent<SaveManager>();
    game = engine::GameObject::Create("GameManager", managers)->AddComponent<GameManager>();
    currency =
        engine::GameObject::Create("CurrencyManager", managers)->AddComponent<CurrencyManager>();
    upgrades =
        engine::GameObject::Create("UpgradeManager", managers)->AddComponent<UpgradeManager>();
    auto* modes =
        engine::GameObject::Create("GameModesManager", managers)->AddComponent<GameModesManager>();
    auto* fieldObject = engine::GameObject::Create("BattleField");
    food = fieldObject->AddComponent<FoodGenerator>();
    auto* field = fieldObject->AddComponent<BattleField>();
    field->foodGenerator = food;
    modes->gameModes.emplace_back();
    modes->gameModes.back().LevelData.BattleField = field;
    // Points at the mode held in the container, so it is taken after the mode is added. Tests
    // start a battle by setting BattleStart through it.
    level = &modes->gameModes.back().LevelData;

    if (!MyAdsManager::Instance())
      engine::GameObject::Create("MyAdsManager")->AddComponent<MyAdsManager>();
    ads = MyAdsManager::Instance();
    ads->SetAdsEventsSink(std::make_unique<RecordingSink>(&adsEvents));

    // Currency and upgrades are initialized ahead of the ads manager, because the crystal reward
    // and the size of the food boost depend on them.
    currency->Init();
    upgrades->Init();
    ads->Init();
    // The first ad loads.
    Application::StepSeconds(0.5f);
  }

  // Quits as a player does, lets the clock run on and starts again.
  void Restart(hours later) {
    Application::Quit();
    Application::Shutdown();
    // The clock moves while the app is down, so the next start has to work out the gap from the
    // saved time.
    engine::Clock::Advance(later);
    engine::Preferences::Reload();
    // The vector belongs to the fixture and survives the restart; without this, events of the
    // earlier run would still be counted.
    adsEvents.clear();
    Launch();
  }

  // Shows a rewarded ad and, unless it is closed early, watches it to its end.
  void Watch(std::function<void()> reward, const std::string& placement, bool closeEarly = false) {
    ads->ShowRewarded(std::move(reward), placement);
    // 0.2 s falls inside the one-second ad and the 1.5 s below run past its end, 1.7 s in all.
    Application::StepSeconds(0.2f);
    if (closeEarly) {
      // When no ad is on screen there is no close button, and the wait simply goes on.
      if (engine::GameObject* close = engine::GameObject::Find("AdCloseButton"))
        close->GetComponent<engine::Button>()->onClick.Invoke();
    }
    Application::StepSeconds(1.5f);
  }
  void WatchFreeCrystals() {
    Watch([this] { ads->FreeCrystalsReward(); }, "FreeCrystals");
  }

  // With the clock frozen, a time stamped earlier in the same run still equals this one exactly.
  std::string Now() const { return engine::Clock::UtcNow().ToIso8601(); }

  game_test::TempDataFolder folder;
  SaveManager* saves = nullptr;
  GameManager* game = nullptr;
  CurrencyManager* currency = nullptr;
  UpgradeManager* upgrades = nullptr;
  FoodGenerator* food = nullptr;
  GameModeLevelData* level = nullptr;
  MyAdsManager* ads = nullptr;
  std::vector<SentEvent> adsEvents;
};

// Half of 5 is 2.5 and gives 2, half of 7 is 3.5 and gives 4, and half of 151 is 75.5 and gives
// 76. Rounding halves up would turn the first into 3, and cutting them off would turn the second
// into 3.
TEST_F(MyAdsManagerTest, FoodBoostIsHalfTheFoodPerMinuteWithHalvesRoundedToEven) {
  const struct {
    float perMinute;
    int boost;
  } cases[] = {{5, 2}, {7, 4}, {3, 2}, {150, 75}, {151, 76}};
  Launch();
  for (const auto& c : cases) {
    // The upgrade holds food per second, hence the division by 60. The exact comparison below
    // matters: a rate slightly off 5 would no longer land on the half that the case is about.
    upgrades->UpgradeFoodInfo = {c.perMinute / 60, 0, ProgressionCalculateType::Arithmetic};
    ASSERT_EQ(upgrades->FoodPerMinute(), c.perMinute);
    EXPECT_EQ(ads->AdsFoodBoostValue(), c.boost) << c.perMinute << " food a minute";
  }
}

TEST_F(MyAdsManagerTest, FoodBoostFeedsTheBattlefieldOncePerBattleAndIsOfferedAgainNextBattle) {
  Launch();
  upgrades->UpgradeFoodInfo = {7.0f / 60, 0, ProgressionCalculateType::Arithmetic};
  // Early in an age the boost is only offered after one was taken.
  EXPECT_FALSE(ads->FoodBoostAvailable());
  food->foodCount = 10;
  Watch([this] { ads->FoodBoostReward(); }, "FoodBoost");
  // 4 from the boost, the rest from 1.7 s of production at 7 a minute.
  EXPECT_NEAR(food->foodCount, 10 + 4 + 1.7f * 7 / 60, 0.05f);
  EXPECT_TRUE(ads->foodBoostWatched());
  EXPECT_FALSE(ads->FoodBoostAvailable());

  // The next scene load.
  ads->Init();
  EXPECT_TRUE(ads->foodForce());
  EXPECT_TRUE(ads->FoodBoostAvailable());
  // The boost is taken once and two loads follow. The first turns the taken boost into an offer,
  // and the second finds none taken since and withdraws it.
  ads->FoodBoostReward();
  ads->Init();
  ads->Init();
  EXPECT_FALSE(ads->FoodBoostAvailable()) << "the offer carries over one battle only";
}

TEST_F(MyAdsManagerTest, CompletedViewPaysRunsAnalyticsAndTheSecondAdStartsTheReload) {
  Launch();
  ASSERT_EQ(ads->currentFreeCrystalsAds(), 2) << "a new save refills at once";
  const int crystals = currency->CrystalsCount();

  WatchFreeCrystals();
  EXPECT_EQ(ads->currentFreeCrystalsAds(), 1);
  // One ad is still left, so the reload has not begun.
  EXPECT_EQ(ads->crystalsReloadTimer(), 0);
  WatchFreeCrystals();

  EXPECT_EQ(currency->CrystalsCount(), crystals + 200);
  EXPECT_EQ(ads->currentFreeCrystalsAds(), 0);
  EXPECT_FALSE(ads->FreeCrystalsAvailable());
  // 28800 s are 8 hours. The margin covers the moments stepped since the reward.
  EXPECT_NEAR(ads->crystalsReloadTimer(), 28800, 2);
  const SaveData& record = saves->GameData();
  EXPECT_EQ(record.freeCrystalsAdsCount, 0);
  EXPECT_EQ(record.freeCrystalsWatchCount, 2);
  EXPECT_EQ(record.freeCrystalsWatchTime, Now());
  ASSERT_EQ(adsEvents.size(), 2u);
  EXPECT_EQ(adsEvents[1].name, "ads_events");
  // The second event carries 1 as well: the value is no running total.
  EXPECT_EQ(adsEvents[1].parameters, (nlohmann::ordered_json{{"FreeCrystals", 1}}));

  // 8 hours less the 3 spent away leave 5.
  Restart(hours{3});
  EXPECT_EQ(ads->currentFreeCrystalsAds(), 0);
  EXPECT_NEAR(ads->crystalsReloadTimer(), 5 * 3600, 2);
  EXPECT_EQ(ads->freeCrystalsAdsWatchCount(), 2);

  // With the earlier 3 hours this makes 8, and the whole allowance comes back at once instead of
  // one ad at a time.
  Restart(hours{5});
  EXPECT_EQ(ads->currentFreeCrystalsAds(), 2) << "8 hours after the last ad";
  EXPECT_EQ(ads->crystalsReloadTimer(), 0);
}

TEST_F(MyAdsManagerTest, TheSavedWatchTimeDecidesTheReloadAtStart) {
  struct Case {
    const char* name;
    // A function, so that the time is computed when its case runs and not when the table is built.
    std::function<std::string()> watchTime;
    int allowance;
    float timer;
  };
  // A stamp 7 hours old leaves 1 of the 8 hours, 3600 s. One that lies 2 hours ahead would leave
  // 10 hours, so the timer is capped at 28800 s. An empty stamp refills the allowance even though
  // the saved count is 0.
  const Case cases[] = {
      {"never watched", [] { return std::string(); }, 2, 0},
      {"a time that does not parse: a full reload", [] { return std::string("soon"); }, 0, 28800},
      {"7 hours ago",
       [] {
         return engine::Culture::Current().FormatDateTime(
             engine::DateTime::FromUtc(engine::Clock::Now() - hours{7}));
       },
       0, 3600},
      {"7 hours ago, written when the device had another culture",
       [] {
         return engine::Culture::Find("de-DE")->FormatDateTime(
             engine::DateTime::FromUtc(engine::Clock::Now() - hours{7}));
       },
       0, 3600},
      {"a clock set back: at most a full reload",
       [] {
         return engine::Culture::Current().FormatDateTime(
             engine::DateTime::FromUtc(engine::Clock::Now() + hours{2}));
       },
       0, 28800},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saves->GameData().freeCrystalsAdsCount = 0;
    saves->GameData().freeCrystalsWatchTime = c.watchTime();
    // No time is added, so the saved stamp alone decides what the start finds.
    Restart(hours{0});
    EXPECT_EQ(ads->currentFreeCrystalsAds(), c.allowance);
    EXPECT_NEAR(ads->crystalsReloadTimer(), c.timer, 2);
  }
}

TEST_F(MyAdsManagerTest, BattlesRunAtOneAndAHalfAndPauseStopsTimeAndTheReload) {
  Launch();
  // Calling the reward directly skips the ads; two calls use up the allowance of 2 and start the
  // timer.
  ads->FreeCrystalsReward();
  ads->FreeCrystalsReward();
  Application::StepFrames(2);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  level->BattleStart = true;
  Application::StepFrames(2);
  EXPECT_EQ(game->CurrentTimeScale, MyAdsManager::kBattleTimeScale);
  EXPECT_EQ(engine::Time::timeScale(), MyAdsManager::kBattleTimeScale);
  float before = ads->crystalsReloadTimer();
  Application::StepSeconds(10);
  // 1.5 times 10 s; a float timer near 28800 s loses a little with every frame.
  EXPECT_NEAR(ads->crystalsReloadTimer(), before - 15, 0.5f);

  game->GamePause();
  // One frame lets the pause take hold before the timer is read; the comparison below is exact and
  // allows no further tick.
  Application::StepFrames(1);
  before = ads->crystalsReloadTimer();
  Application::StepSeconds(10);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ads->crystalsReloadTimer(), before);
}

TEST_F(MyAdsManagerTest, AnAdClosedEarlyOrNeverLoadedPaysNothingAndSendsNothing) {
  struct Case {
    const char* name;
    engine::AdsMode mode;
  };
  const Case cases[] = {{"closed early", engine::AdsMode::Fill},
                        {"no ad loaded", engine::AdsMode::None},
                        {"failed to display", engine::AdsMode::Fail}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the previous round before a new set of managers is built. The data folder stays the
    // same, so a payment made by mistake would also show in the next round.
    Application::Shutdown();
    adsEvents.clear();
    Launch(c.mode);
    const int crystals = currency->CrystalsCount();
    int rewards = 0;
    Watch([&] { ++rewards; }, "FreeCrystals", /*closeEarly=*/true);
    // Waits on, so that a reward arriving late would be noticed too.
    Application::StepSeconds(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(currency->CrystalsCount(), crystals);
    EXPECT_EQ(ads->currentFreeCrystalsAds(), 2);
    EXPECT_TRUE(adsEvents.empty());
  }
}

}  // namespace
}  // namespace game

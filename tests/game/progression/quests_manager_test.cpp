/*
 * Follows the active quest through progress, reward, the daily pause and restarts, comparing the
 * manager's live state with the record it saves. The first fixture builds just the save, currency
 * and quests managers, and a test picks its quest by writing a place in the sequence into the
 * record before launch. The second loads the whole game to watch an ads quest give way when no ad
 * can be shown. Managers are replaced at each launch or scene reload, so a test has to fetch them
 * again afterwards.
 */
#include "game/progression/quests_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/units_manager.h"
#include "game/combat/home.h"
#include "game/core/config_loader.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"
#include "game/game_scene_fixture.h"
#include "game/manager_test_fixture.h"
#include "game/progression/dungeons_manager.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

using engine::Application;
using std::chrono::hours;
using std::chrono::minutes;

// The quests manager with the save and the currencies, on a fresh data folder and a frozen
// clock. Launch and Restart behave like starts of the app: the save file carries over, nothing
// else does.
class QuestsManagerTest : public game_test::ManagerTest {
 protected:
  // A returning player's record when given, else a first run.
  void Launch(const std::optional<SaveData>& record = std::nullopt) {
    // The flag and the file have to be on disk before the managers are created. Without a record
    // nothing is written, so a launch from Restart reads whatever the previous one left behind.
    if (record) {
      engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
      ASSERT_TRUE(engine::Preferences::Save().Ok());
      ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", record->ToJson()).Ok());
    }
    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    // Nothing here asks for a load, so adding this component has to make the record available to
    // the two Init calls below.
    engine::GameObject::Create("SaveManager", managers)->AddComponent<SaveManager>();
    currency =
        engine::GameObject::Create("CurrencyManager", managers)->AddComponent<CurrencyManager>();
    quests = engine::GameObject::Create("QuestsManager", managers)->AddComponent<QuestsManager>();
    currency->Init();
    quests->Init();
  }
  // Quits as a player does, lets the clock run on and starts again.
  template <typename Duration>
  void Restart(Duration later) {
    // The old managers quit and are destroyed before the clock moves, so whatever they save
    // carries the earlier time. Reloading the preferences then drops values that were set but
    // never written.
    Application::Quit();
    Application::Shutdown();
    engine::Clock::Advance(later);
    engine::Preferences::Reload();
    Launch();
  }

  // Far beyond any goal: progress stops at the goal.
  void Complete() { quests->QuestStepComplete(1e6f); }
  // Each call moves the sequence on by one quest and uses up one of the day's four rewards.
  void Collect() {
    Complete();
    quests->QuestCompleteReward();
  }

  // This is the live record in memory. To check what reached the file, a test has to go through
  // Restart.
  static SaveData& Save() { return SaveManager::Instance()->GameData(); }
  // Places in the sequence: 0 and 1 spawn any unit, 2 spawns a given unit, 3 watches ads, 4
  // collects coins and 5 spends food.
  static SaveData Record(int questOrder, int questCompleted = 0) {
    SaveData record;
    record.questOrder = questOrder;
    record.questCompleted = questCompleted;
    return record;
  }

  game_test::TempDataFolder folder;
  // Both belong to their game objects. Launch points them at new components, so a copy taken
  // before a Restart no longer refers to a living manager.
  CurrencyManager* currency = nullptr;
  QuestsManager* quests = nullptr;
};

TEST_F(QuestsManagerTest, ANewSaveStartsTheSequenceWithSpawningUnits) {
  Launch();
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpawnAnyUnit);
  EXPECT_TRUE(quests->IsAnyQuestActive());
  // The first position moves on to the second, which asks for the same quest.
  EXPECT_EQ(quests->QuestsDailyOrder(), 1);
  EXPECT_EQ(quests->ActiveQuestProgress(), 0);
  EXPECT_EQ(quests->GetQuestName(), "Spawn units 0/10");
}

TEST_F(QuestsManagerTest, GoalsGrowWithTheQuestsCompletedUpToEachTypesLimit) {
  // Goal values from the scene settings: spawn 10, a given unit 5, ads 2, coins 500, food 60,
  // kills 10.
  const struct {
    // Spawning and killing grow by 2 per completed quest: 10 + 3 * 2 = 16, while 20 quests would
    // give 50 and stop at 40. A given unit grows by 1, so 5 + 3 = 8, with a limit of 30. Food
    // grows by 5, so 60 + 3 * 5 = 75, with a limit of 100. Ads stay at 2, and no quest has a goal
    // of 0.
    int completed;
    QuestType type;
    float goal;
  } cases[] = {
      {0, QuestType::SpawnAnyUnit, 10},       {3, QuestType::SpawnAnyUnit, 16},
      {20, QuestType::SpawnAnyUnit, 40},      {3, QuestType::KillEnemy, 16},
      {40, QuestType::KillEnemy, 40},         {3, QuestType::SpawnSpecificUnit, 8},
      {40, QuestType::SpawnSpecificUnit, 30}, {20, QuestType::WatchAds, 2},
      {20, QuestType::CollectCoins, 2500},    {3, QuestType::SpendFood, 75},
      {20, QuestType::SpendFood, 100},        {20, QuestType::None, 0},
  };
  for (const auto& c : cases) {
    Launch(Record(1, c.completed));
    EXPECT_EQ(quests->GetQuestGoal(c.type), c.goal)
        << static_cast<int>(c.type) << " after " << c.completed << " quests";
    Application::Shutdown();
  }
}

TEST_F(QuestsManagerTest, ProgressIsAWholeNumberThatStopsAtTheGoal) {
  Launch(Record(4));
  ASSERT_EQ(quests->activeQuestType(), QuestType::CollectCoins);
  // The list of settings is not indexed by place in the sequence: coins are entry 3 here but place
  // 4 there. The smaller goal keeps the steps below easy to follow.
  quests->quests[3].GoalValue = 100;
  // Progress is cut to a whole number after each step, so two halves give 0 and not 1.
  quests->QuestStepComplete(0.5f);
  quests->QuestStepComplete(0.5f);
  EXPECT_EQ(quests->ActiveQuestProgress(), 0) << "fractional steps are lost";
  quests->QuestStepComplete(-20);
  EXPECT_EQ(quests->ActiveQuestProgress(), 0);
  quests->QuestStepComplete(60);
  EXPECT_FALSE(quests->IsActiveQuestComplete());
  // 60 + 90 would be 150; the surplus is dropped and not carried into the next quest.
  quests->QuestStepComplete(90);
  EXPECT_EQ(quests->ActiveQuestProgress(), 100);
  EXPECT_TRUE(quests->IsActiveQuestComplete());
  EXPECT_EQ(quests->GetQuestName(), "Collect coins 100/100");
  EXPECT_EQ(Save().activeQuestProgress, 100);
}

TEST_F(QuestsManagerTest, CollectingPaysOnlyAtTheGoalAndMovesToTheNextQuest) {
  Launch(Record(4));
  const int crystals = currency->CrystalsCount();
  // One short of the goal of 500, so the reward call that follows must change nothing.
  quests->QuestStepComplete(499);
  quests->QuestCompleteReward();
  EXPECT_EQ(currency->CrystalsCount(), crystals) << "short of the goal";
  EXPECT_EQ(quests->activeQuestType(), QuestType::CollectCoins);

  quests->QuestStepComplete(1);
  quests->QuestCompleteReward();
  EXPECT_EQ(currency->CrystalsCount(), crystals + 90);
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  EXPECT_EQ(quests->ActiveQuestProgress(), 0);
  EXPECT_EQ(quests->QuestsCompleted(), 1);
  // The food goal is already 60 + 5, since the coins quest just collected counts towards its
  // growth.
  EXPECT_EQ(quests->GetQuestName(), "Spend food 0/65");
  quests->QuestCompleteReward();
  EXPECT_EQ(currency->CrystalsCount(), crystals + 90) << "a fresh quest pays nothing";

  // The file written by the crystals' change already holds the collected quest.
  Restart(minutes{1});
  EXPECT_EQ(currency->CrystalsCount(), crystals + 90);
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  EXPECT_EQ(quests->QuestsCompleted(), 1);
  EXPECT_EQ(Save().dailyCompletedQuests, 1);
}

// The battle raises what happened and the quests listen: each happening feeds its own quest
// and no other.
TEST_F(QuestsManagerTest, EachBattleHappeningAdvancesOnlyItsOwnQuest) {
  // Each quest gets the same three happenings: 4 food spent, 7 coins earned and one unit spawned.
  // The amounts differ, so a quest fed by the wrong one shows up. The given-unit quest stays at 0
  // because the spawned unit is not the one it asks for.
  const struct {
    QuestType type;
    float progress;
  } expected[] = {{QuestType::SpawnAnyUnit, 1},
                  {QuestType::SpendFood, 4},
                  {QuestType::CollectCoins, 7},
                  {QuestType::SpawnSpecificUnit, 0},
                  {QuestType::WatchAds, 0}};
  UnitData stranger;
  stranger.Name = "Stranger";
  for (const auto& c : expected) {
    SCOPED_TRACE(static_cast<int>(c.type));
    std::optional<int> order;
    // Tries the places in turn until one yields the wanted quest. Misses are shut down, while the
    // match is left running for the checks below.
    for (int i = 0; i < 6 && !order; ++i) {
      Launch(Record(i));
      if (quests->activeQuestType() == c.type)
        order = i;
      else
        Application::Shutdown();
    }
    ASSERT_TRUE(order);
    auto* food = engine::GameObject::Create("Food")->AddComponent<FoodGenerator>();
    food->foodCount = 100;
    food->ReduceFood(4);
    currency->AddInBattleCoins(7);
    UnitsManager::OnPlayerUnitSpawned().Invoke(stranger);
    EXPECT_EQ(quests->ActiveQuestProgress(), c.progress);
    Application::Shutdown();
  }
}

TEST_F(QuestsManagerTest, TheSequenceSkipsKillingAndWrapsAfterItsLastQuest) {
  Launch(Record(5));
  ASSERT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  Collect();
  // Killing has a goal in the settings but no place in the sequence, so the quest after food is
  // spawning again. The three rewards in this test stay below the four that would start the pause.
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpawnAnyUnit);
  EXPECT_EQ(quests->QuestsDailyOrder(), 1);
  Collect();
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpawnSpecificUnit);
  Collect();
  EXPECT_EQ(quests->activeQuestType(), QuestType::WatchAds);
}

TEST_F(QuestsManagerTest, TheAskedForUnitMovesOnWithEachSpecificQuestCollected) {
  // Three units take turns, so 2 goes back to 0. The last two rows are damaged saves: 7 is treated
  // as 2 and moves on to 0, and -3 is treated as 0 and moves on to 1.
  const struct {
    int saved;
    int next;
  } cases[] = {{0, 1}, {1, 2}, {2, 0}, {7, 0}, {-3, 1}};
  for (const auto& c : cases) {
    SaveData record = Record(2);
    record.specificUnitIndex = c.saved;
    Launch(record);
    ASSERT_EQ(quests->activeQuestType(), QuestType::SpawnSpecificUnit);
    Collect();
    EXPECT_EQ(quests->specificUnitIndex(), c.next) << "saved " << c.saved;
    EXPECT_EQ(Save().specificUnitIndex, c.next);
    // Other quests leave it alone.
    Collect();
    EXPECT_EQ(quests->specificUnitIndex(), c.next);
    Application::Shutdown();
  }
}

TEST_F(QuestsManagerTest, FourRewardsPauseQuestsUntilAStartTwelveHoursLater) {
  Launch();
  Collect();
  Collect();
  // The rewards of the day carry over a restart through the save.
  Restart(hours{1});
  EXPECT_EQ(quests->activeQuestType(), QuestType::WatchAds);
  EXPECT_EQ(quests->dailyCompletedQuestsCounter(), 2);
  Collect();
  EXPECT_EQ(quests->dailyCompletedQuestsCounter(), 3);
  EXPECT_TRUE(Save().DailyQuestsCompleteTime.empty());
  Collect();
  EXPECT_EQ(quests->activeQuestType(), QuestType::None);
  EXPECT_FALSE(quests->IsAnyQuestActive());
  // The stamp is the time of the fourth reward, one hour after the first launch. The day's count
  // goes back to 0 at the same moment, so the next round starts with four rewards to earn.
  EXPECT_EQ(Save().DailyQuestsCompleteTime, "2026-12-23T11:00:00Z");
  EXPECT_EQ(Save().dailyCompletedQuests, 0);
  // The next place is chosen before the pause begins, which is why food is the quest that appears
  // once it ends.
  EXPECT_EQ(quests->QuestsDailyOrder(), 5);

  // Measured from the stamp, this start comes after 11 h 54 min and the next after exactly 12 h,
  // so the pause is over at twelve hours and not just past it.
  Restart(hours{11} + minutes{54});
  EXPECT_EQ(quests->activeQuestType(), QuestType::None);
  Restart(minutes{6});
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  EXPECT_EQ(quests->QuestsCompleted(), 4);
}

TEST_F(QuestsManagerTest, AnEvolutionKeepsTheDaysRewardsAndAPausesSequence) {
  // Evolving writes the quest state back into the record, on a fresh start as well.
  Launch();
  Collect();
  Collect();
  Restart(hours{1});
  // The count of two was read back from the file. If the reset wrote a zero instead, the two
  // rewards below would be the first and second of the day and no pause would follow.
  quests->ResetQuests();
  EXPECT_EQ(Save().dailyCompletedQuests, 2);
  Collect();
  Collect();
  EXPECT_EQ(quests->activeQuestType(), QuestType::None) << "the fourth reward of the day";

  // Inside the pause the sequence's place and the goals' growth stay as saved.
  Restart(hours{1});
  quests->ResetQuests();
  EXPECT_EQ(Save().questOrder, 5);
  EXPECT_EQ(Save().questCompleted, 4);
  Restart(hours{12});
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  EXPECT_EQ(quests->QuestsCompleted(), 4);
}

TEST_F(QuestsManagerTest, ThePauseReadsTheSameUnderEveryCultureAndNeverOutlastsItsLength) {
  // The clock is frozen, so this stays the current time in each launch below and the offsets are
  // exact to the boundary.
  const engine::DateTime now = engine::Clock::UtcNow();
  const auto at = [](engine::DateTime base, auto offset) {
    return engine::DateTime::FromUtc(base.ToUtcTimePoint() + offset);
  };
  const engine::Culture& german = *engine::Culture::Find("de-DE");
  const engine::Culture& american = *engine::Culture::Find("en-US");
  const struct {
    std::string stamp;
    // The culture the game starts under, which is mostly not the one that wrote the stamp. German
    // dates put the day first and American ones the month, so reading a stamp by the current
    // culture alone would reject it or swap the two.
    const char* culture;
    bool paused;
  } cases[] = {
      {SavedTime::Stamp(at(now, -hours{12})), "de-DE", false},
      {SavedTime::Stamp(at(now, -(hours{11} + minutes{54}))), "fr-FR", true},
      // Older saves hold the general form of the culture they were written under.
      {german.FormatDateTime(at(now, -hours{13})), "en-US", false},
      {american.FormatDateTime(at(now, -hours{13})), "de-DE", false},
      {german.FormatDateTime(at(now, -hours{2})), "ru-RU", true},
      // Unreadable: no time has passed.
      {"yesterday", "en-US", true},
      // Ahead of the clock: paused from now.
      {SavedTime::Stamp(at(now, hours{30})), "en-GB", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp + " under " + c.culture);
    // Has to come before the launch, because the stamp is read while the quests manager
    // initialises.
    ASSERT_TRUE(engine::Culture::SetCurrent(c.culture).Ok());
    SaveData record = Record(3);
    record.DailyQuestsCompleteTime = c.stamp;
    Launch(record);
    // Place 3 is the ads quest, so that is what appears when no pause holds it back.
    EXPECT_EQ(quests->activeQuestType(), c.paused ? QuestType::None : QuestType::WatchAds);
    Application::Shutdown();
  }
}

TEST_F(QuestsManagerTest, ASavedStateOutsideTheSequenceIsBroughtBackIntoIt) {
  // The place is brought down to 5, the last one, and the completed count up to 0. Progress is
  // then held to the goal of 60, which relies on the corrected count: with -5 the goal would have
  // shrunk.
  SaveData record = Record(40, -5);
  record.activeQuestProgress = 1e9f;
  Launch(record);
  EXPECT_EQ(quests->QuestsDailyOrder(), 5);
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  EXPECT_EQ(quests->QuestsCompleted(), 0);
  EXPECT_EQ(quests->ActiveQuestProgress(), 60);
  Application::Shutdown();

  record = Record(-2);
  record.activeQuestProgress = -4;
  Launch(record);
  EXPECT_EQ(quests->activeQuestType(), QuestType::SpawnAnyUnit);
  EXPECT_EQ(quests->ActiveQuestProgress(), 0);
}

TEST_F(QuestsManagerTest, SwitchedOffQuestsLoadNothingAndResetWritesTheStateAsItStands) {
  // The values are all non-zero, so a reset that wrote a blank state over the loaded one would be
  // noticed.
  SaveData record = Record(3, 7);
  record.activeQuestProgress = 1;
  record.dailyCompletedQuests = 2;
  Launch(record);
  quests->ResetQuests();
  EXPECT_EQ(Save().questOrder, 3);
  EXPECT_EQ(Save().questCompleted, 7);
  EXPECT_EQ(Save().activeQuestProgress, 1);
  EXPECT_EQ(Save().activeQuest, static_cast<int>(QuestType::WatchAds));
  EXPECT_EQ(Save().dailyCompletedQuests, 2);
  Application::Shutdown();

  Launch(record);
  quests->DisableQuests();
  EXPECT_FALSE(quests->IsAnyQuestActive());
  // Initialising while switched off leaves no quest active, and switching quests back on doesn't
  // pick one either; that takes another Init.
  quests->Init();
  EXPECT_EQ(quests->activeQuestType(), QuestType::None);
  quests->EnableQuests();
  EXPECT_FALSE(quests->IsAnyQuestActive()) << "until the next start";
}

TEST_F(QuestsManagerTest, ADungeonBattleCountsForNoQuest) {
  Launch(Record(5));
  ASSERT_EQ(quests->activeQuestType(), QuestType::SpendFood);
  auto* modes = engine::GameObject::Create("GameModesManager")->AddComponent<GameModesManager>();
  modes->gameModes.resize(2);
  modes->gameModes[1].GameMode = GameMode::Zombie;
  auto* food = engine::GameObject::Create("Food")->AddComponent<FoodGenerator>();
  food->foodCount = 100;
  // Steps are ignored while a mode other than the default has its battle running. The checks below
  // end the battle first and change the mode afterwards, to show that both conditions are needed.
  modes->gameModes[1].LevelData.BattleStart = true;
  modes->SetCurrentModeType(GameMode::Zombie);
  ASSERT_EQ(modes->CurrentGameMode(), &modes->gameModes[1]);

  food->ReduceFood(12);
  EXPECT_EQ(quests->ActiveQuestProgress(), 0);
  // Back in the menu, before the reload, the mode stays: steps count again.
  modes->gameModes[1].LevelData.BattleStart = false;
  food->ReduceFood(12);
  EXPECT_EQ(quests->ActiveQuestProgress(), 12);
  modes->SetCurrentModeType(GameMode::Default);
  food->ReduceFood(5);
  // 12 + 5 = 17: the 12 food spent during the dungeon battle is gone for good and isn't added
  // later.
  EXPECT_EQ(quests->ActiveQuestProgress(), 17);
}

// The real game on a returning player's save whose active quest is "Watch ads", with the ad
// stand-in answering as the case says.
class WatchAdsOfflineTest : public game_test::GameSceneTest {
 protected:
  void LaunchWithWatchAdsQuest(engine::AdsMode ads) {
    engine::LaunchOptions options;
    options.adsMode = ads;
    // The options and the save must both be in place before loading, as the scene starts up from
    // them.
    engine::LaunchOptions::Set(options);
    SaveData record;
    record.tutorCompleted = true;
    record.questOrder = 3;
    record.activeQuest = static_cast<int>(QuestType::WatchAds);
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", record.ToJson()).Ok());
    LaunchAndLoad();
  }
  static std::string ProgressText() {
    // The label may be absent, for instance while the scene is being replaced; an empty text then
    // fails the comparison instead of crashing the test.
    engine::GameObject* label = engine::GameObject::Find("QuestProgress");
    return label ? label->GetComponent<engine::Text>()->text() : "";
  }
};

TEST_F(WatchAdsOfflineTest, WithNoAdToShowTheQuestGivesWayUnpaidAfterItsWaitAndThePanelSaysSo) {
  struct Case {
    const char* what;
    engine::AdsMode ads;
    // An ad was pressed for and ended without its reward.
    bool adMissed;
    bool givesWay;
  };
  for (const Case c : {Case{"no fill", engine::AdsMode::None, false, true},
                       Case{"a failed display", engine::AdsMode::Fail, true, true},
                       Case{"an ad ready", engine::AdsMode::Fill, false, false}}) {
    SCOPED_TRACE(c.what);
    // The framework runs these once per test, so calling them here gives each case a fresh game
    // and data folder.
    TearDown();
    SetUp();
    LaunchWithWatchAdsQuest(c.ads);
    QuestsManager* quests = QuestsManager::Instance();
    ASSERT_EQ(quests->activeQuestType(), QuestType::WatchAds);
    // In this case it is the missed ad that starts the wait, not the loading screen.
    if (c.adMissed) quests->RewardedAdFinished(false);
    const int crystals = CurrencyManager::Instance()->CrystalsCount();
    // With no fill the wait began with the loading screen.
    const float left = quests->AdlessSecondsLeft().value_or(QuestsManager::kAdlessWaitSeconds);
    // Leaves 30.5 seconds, which the panel rounds up to 31. With an ad ready there is no wait to
    // read, so the full length stands in and just lets the same time pass.
    Application::StepSeconds(left - 30.5f);
    EXPECT_EQ(quests->activeQuestType(), QuestType::WatchAds);
    EXPECT_EQ(ProgressText(), c.givesWay ? "No ads: next quest in 31 s" : "0/2");
    // A battle in between, whose end writes the save before the reload: the wait goes on where
    // it was.
    SaveManager::Instance()->SaveData();
    GameManager::Instance()->ReloadScene();
    Application::StepSeconds(4);
    // The reload replaced the manager, so the earlier pointer must not be used any more.
    quests = QuestsManager::Instance();
    // Missing another ad must not start the wait over. The 4 + 34 seconds stepped after the reload
    // cover the 30.5 that were left but not a whole new wait.
    if (c.adMissed) quests->RewardedAdFinished(false);
    // The reload's own loading screen counts in part only.
    Application::StepSeconds(34);
    EXPECT_EQ(quests->activeQuestType(),
              c.givesWay ? QuestType::CollectCoins : QuestType::WatchAds);
    // Giving way is not a completion: it pays no crystals, and neither the goals' growth nor the
    // day's count moves.
    EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals);
    EXPECT_EQ(quests->QuestsCompleted(), 0);
    EXPECT_EQ(quests->dailyCompletedQuestsCounter(), 0);
    EXPECT_EQ(quests->AdlessSecondsLeft(), std::nullopt);
  }
}

TEST_F(WatchAdsOfflineTest, ALostDungeonsReloadKeepsTheWaitOfItsScene) {
  LaunchWithWatchAdsQuest(engine::AdsMode::None);
  DungeonsManager::Instance()->EnterDungeon(CurrentConfig().core.DungeonDatas.front(), 0);
  Application::StepSeconds(40);
  const float leftAtFall = QuestsManager::Instance()->AdlessSecondsLeft().value_or(0);
  // Shows that the wait kept running during the dungeon; otherwise the comparison after the reload
  // would say little.
  ASSERT_LT(leftAtFall, QuestsManager::kAdlessWaitSeconds - 40);
  // The base falls: the scene reloads and no save is written.
  GameModesManager::Instance()->CurrentGameMode()->LevelData.PlayerHome->TakeDamage(1e6f);
  Application::StepSeconds(10);
  ASSERT_EQ(CurrentModeType(), GameMode::Default);
  const std::optional<float> left = QuestsManager::Instance()->AdlessSecondsLeft();
  ASSERT_TRUE(left.has_value());
  // The reload may use up some of the ten seconds just stepped, but no more than those. A wait
  // that started over would lie above the upper bound.
  EXPECT_LE(*left, leftAtFall);
  EXPECT_GE(*left, leftAtFall - 10);
  // One second past the remaining time is enough for the quest to give way to the next in the
  // sequence.
  Application::StepSeconds(*left + 1);
  EXPECT_EQ(QuestsManager::Instance()->activeQuestType(), QuestType::CollectCoins);
}

}  // namespace
}  // namespace game

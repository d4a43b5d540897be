/*
 * Runs the game's battle scene and checks the quest panel against the quest manager behind it.
 * Tests start from a prepared save, advance the active quest through QuestStepComplete or real
 * unit spawns, then read the panel's labels, sprite and alpha. Collecting is a press on the panel,
 * which pays crystals, writes the save and moves on to the next quest. A second fixture launches
 * with a chosen ads mode and checks the hint that tells where an ad can be watched.
 */
#include "game/ui/quest_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/units_manager.h"
#include "game/core/currency_manager.h"
#include "game/core/quest_sequence.h"
#include "game/progression/quests_manager.h"
#include "game/rewards/reward_views_fixture.h"
#include "game/scene_lookup.h"

namespace game {
namespace {

using game_test::Find;
using game_test::Press;
using game_test::TextOf;

using engine::Application;

// The real scene "Game": the quest panel on the battle tab and the quest sources in battle.
class QuestViewTest : public game_test::BattleSceneTest {
 protected:
  static QuestsManager& Quests() { return *QuestsManager::Instance(); }
  static float PanelAlpha() {
    return Find("QuestPanel")->GetComponent<engine::CanvasGroup>()->alpha();
  }
  // Compares the sprite objects themselves, so it relies on the cache handing out the same sprite
  // for the same path.
  static bool PanelShowsSprite(const std::string& path) {
    return Find("QuestPanel")->GetComponent<engine::Image>()->sprite() ==
           engine::SpriteCache::Load(path);
  }
  // The huge step overshoots the goal on purpose: progress stops at the goal, so one call makes
  // the quest ready whatever it asks for.
  void CollectNext() {
    Quests().QuestStepComplete(1e6f);
    Press("QuestPanel");
  }
  // Food is set once the battle has run for a second, so the unit cards pressed next can be paid
  // for without waiting.
  void StartBattle(GameMode mode) {
    Levels().StartLevel(mode);
    Application::StepSeconds(1);
    Food().foodCount = 1000;
  }
};

TEST_F(QuestViewTest, AFreshSaveShowsTheFirstQuestAndCollectingItPaysItsCrystals) {
  LaunchWith(FreshSave());
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(TextOf("QuestDaily"), "Daily 1/5");
  EXPECT_EQ(TextOf("QuestTitle"), "Spawn units 0/10");
  EXPECT_EQ(TextOf("QuestProgress"), "0/10");
  EXPECT_EQ(TextOf("QuestReward"), "60");
  EXPECT_TRUE(PanelShowsSprite(Core().QuestNotReadySprite));
  const int crystals = CurrencyManager::Instance()->CrystalsCount();

  // 4 of 10 steps must fill the bar to 0.4.
  Quests().QuestStepComplete(4);
  EXPECT_EQ(TextOf("QuestProgress"), "4/10");
  EXPECT_FLOAT_EQ(Find("_QuestBarFill")->GetComponent<engine::Image>()->fillAmount(), 0.4f);
  // A press on an unfinished quest must pay nothing and leave the quest in place.
  Press("QuestPanel");
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals) << "not ready yet";
  // 4 + 15 would be 19, but the progress is held at the goal and reads 10/10.
  Quests().QuestStepComplete(15);
  EXPECT_EQ(TextOf("QuestTitle"), "Spawn units 10/10");
  EXPECT_TRUE(PanelShowsSprite(Core().QuestCompletedSprite));

  Press("QuestPanel");
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals + 60);
  // The file is read back instead of the data in memory: collecting has to write the save by
  // itself, with the crystals and the completed count together.
  const auto file = engine::Storage::Read("general.json");
  ASSERT_TRUE(file.Ok());
  const auto saved = SaveData::FromJson(file.Value());
  ASSERT_TRUE(saved.Ok());
  EXPECT_EQ(saved.Value().crystalsCount, crystals + 60);
  EXPECT_EQ(saved.Value().questCompleted, 1);
  EXPECT_EQ(TextOf("QuestDaily"), "Daily 2/5");
  EXPECT_EQ(TextOf("QuestTitle"), "Spawn Clubman 0/6");
  EXPECT_TRUE(PanelShowsSprite(Core().QuestNotReadySprite));
  const auto lines = AnalyticsLines();
  ASSERT_FALSE(lines.empty());
  // The event must be the last line logged, so nothing else may be reported after the collection.
  EXPECT_NE(lines.back().find(R"("event":"quest-complete","params":{"count":1})"),
            std::string::npos)
      << lines.back();
}

TEST_F(QuestViewTest, TheFourthCollectionHidesThePanelAndLetsPressesThrough) {
  LaunchWith(FreshSave());
  // Three collections move the label from 1/5 to 4/5 with the panel still in view; the fourth one
  // starts the pause.
  for (int i = 0; i < 3; ++i) CollectNext();
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(TextOf("QuestDaily"), "Daily 4/5");
  CollectNext();
  EXPECT_EQ(PanelAlpha(), 0);
  // Alpha describes only what is drawn, so the flag that lets presses reach what lies behind is
  // checked separately.
  EXPECT_FALSE(Find("QuestPanel")->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
  EXPECT_FALSE(Save().DailyQuestsCompleteTime.empty());
}

TEST_F(QuestViewTest, AClockSetBackRestartsThePauseFromNowInsteadOfStretchingIt) {
  SaveData save;
  save.questOrder = 3;
  // The pause's start lies two days ahead of the test clock, as it would after the player set the
  // clock back.
  save.DailyQuestsCompleteTime = "2026-12-25T10:00:00Z";
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  EXPECT_EQ(PanelAlpha(), 0);
  // The stored time is replaced with the current one. Kept as it was, it would add two days to the
  // pause.
  EXPECT_EQ(Save().DailyQuestsCompleteTime, "2026-12-23T10:00:00Z");
  // The application is shut down before the clock moves, so the end of the pause is found by a new
  // launch from the files on disk.
  Application::Quit();
  Application::Shutdown();
  engine::Clock::Advance(std::chrono::hours{12});
  engine::Preferences::Reload();
  // Loads what the first run saved; LaunchWith would put a new save in its place and lose the
  // corrected time.
  LaunchAndLoad();
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(TextOf("QuestTitle"), "Watch ads 0/2");
}

TEST_F(QuestViewTest, ASpecificQuestCountsOnlySpawnsOfTheAskedForUnit) {
  SaveData save;
  save.questOrder = 2;
  save.specificUnitIndex = 1;
  // The unit is marked as bought before the launch, so that its card can be pressed in the battle.
  engine::Preferences::SetString("Slinger0", "bought");
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  ASSERT_EQ(TextOf("QuestTitle"), "Spawn Slinger 0/5");
  StartBattle(GameMode::Default);
  Press("UnitCard0");
  EXPECT_EQ(Quests().ActiveQuestProgress(), 0) << "a Clubman";
  Press("UnitCard1");
  Press("UnitCard1");
  EXPECT_EQ(Quests().ActiveQuestProgress(), 2);
  EXPECT_EQ(Quests().GetQuestName(), "Spawn Slinger 2/5");
}

// The active quest counts any unit, so the game mode alone is what keeps this spawn from counting.
TEST_F(QuestViewTest, SpawnsInADungeonAdvanceNoQuest) {
  ASSERT_NO_FATAL_FAILURE(LaunchWith(SaveData{}));
  ASSERT_EQ(Quests().activeQuestType(), QuestType::SpawnAnyUnit);
  StartBattle(GameMode::Zombie);
  Press("UnitCard0");
  Application::StepSeconds(1);
  EXPECT_EQ(Quests().ActiveQuestProgress(), 0);
  // Without this check the test would also pass if the press had spawned nothing.
  EXPECT_FALSE(UnitsManager::Instance()->playerUnits().empty()) << "the spawn happened";
}

// The menu's quest panel with the ad stand-in answering as told.
class QuestAdHintTest : public game_test::RewardViewsTest {};

TEST_F(QuestAdHintTest, SaysWhereAnAdCanBeWatchedNowWhileAWatchAdsQuestWaits) {
  // Looks up the first place in the sequence that holds a WatchAds quest, so the table below
  // survives a reordering. The sequence must contain one for the loop to end.
  int watchAdsOrder = 0;
  while (QuestAtOrder(watchAdsOrder) != QuestType::WatchAds) ++watchAdsOrder;
  constexpr int kShopLockedStep = 12;
  // The rows vary one condition at a time. Three earlier battles bring in "Collect x2" and none
  // leaves it out; an unfinished tutorial drops the Shop. Progress 1 of 2 keeps the hint, while 2
  // of 2 hides it because the quest then waits to be collected, not for an ad.
  const struct {
    const char* situation;
    QuestType quest;
    int battlesBefore;
    bool tutorialDone;
    float progress;
    engine::AdsMode ads;
    const char* hint;  // nullptr: hidden
  } cases[] = {
      {"first battles, Shop open", QuestType::WatchAds, 0, true, 0, engine::AdsMode::Fill,
       "Any ad counts: the food boost in battle, the Shop"},
      {"Collect x2 offered, Shop open", QuestType::WatchAds, 3, true, 1, engine::AdsMode::Fill,
       "Any ad counts: the food boost in battle, Collect x2, the Shop"},
      {"tutorial keeps the Shop locked", QuestType::WatchAds, 0, false, 0, engine::AdsMode::Fill,
       "Any ad counts: the food boost in battle"},
      {"Collect x2 offered, Shop locked", QuestType::WatchAds, 3, false, 0, engine::AdsMode::Fill,
       "Any ad counts: the food boost in battle, Collect x2"},
      {"quest done, waiting to be collected", QuestType::WatchAds, 3, true, 2,
       engine::AdsMode::Fill, nullptr},
      {"no ad to show: the wait line instead", QuestType::WatchAds, 3, true, 0,
       engine::AdsMode::None, nullptr},
      {"another quest", QuestType::SpawnAnyUnit, 3, true, 0, engine::AdsMode::Fill, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    SaveData save = FreshSave();
    save.activeQuest = static_cast<int>(c.quest);
    // The order has to agree with the active quest, so the row with another quest uses the start
    // of the sequence.
    save.questOrder = c.quest == QuestType::WatchAds ? watchAdsOrder : 0;
    save.activeQuestProgress = c.progress;
    save.battleNumber = c.battlesBefore;
    save.tutorStepsCompleted = c.tutorialDone ? 0 : kShopLockedStep;
    // LaunchWith marks the tutorial done; the locked case keeps the save's own progress.
    if (c.tutorialDone) {
      ASSERT_NO_FATAL_FAILURE(LaunchWith(save, c.ads));
    } else {
      // The ads mode is set by hand on this path, since LaunchAsSaved is given only the save. It
      // must be in place before the launch.
      engine::LaunchOptions options;
      options.adsMode = c.ads;
      engine::LaunchOptions::Set(options);
      ASSERT_NO_FATAL_FAILURE(LaunchAsSaved(save));
    }
    // rfind with position 0 tests for a prefix. It confirms that the row really runs the quest it
    // names; otherwise a hidden hint could pass for the wrong reason.
    ASSERT_EQ(TextOf("QuestTitle").rfind("Watch ads", 0) == 0, c.quest == QuestType::WatchAds)
        << TextOf("QuestTitle");
    if (c.hint) {
      EXPECT_EQ(TextOf("QuestAdHint"), c.hint);
    } else {
      EXPECT_FALSE(Shown("QuestAdHint")) << TextOf("QuestAdHint");
    }
    // The next row needs a fresh start: the application is shut down, the preferences are emptied
    // and the game config is loaded again before another launch.
    Application::Quit();
    Application::Shutdown();
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
}

}  // namespace
}  // namespace game

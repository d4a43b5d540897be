/*
 * Launches the real battle scene from chosen save records and checks location progress, the first
 * gift, the start of both battle modes and the timeline reset. The numbers of a case go into a
 * SaveData, the launch turns them into live state, and the checks read the managers, often beside
 * the save, to see that both agree. Tests that loop over cases launch once per pass and shut down
 * at its end; the one that edits the shared configuration loads it again as well.
 */
#include "game/battle/level_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"

namespace game {
namespace {

using game_test::BattleSceneTest;

// Used before a launch as well as after it, so the configuration must already be loaded when the
// test body begins.
int ConfiguredAges() {
  return static_cast<int>(CurrentConfig().core.AgeDatas.size());
}

SaveData Progress(int locationsCompleted) {
  SaveData save;
  save.locationsCompleted = locationsCompleted;
  return save;
}

TEST_F(BattleSceneTest, EveryLocationWonStartsOnTheLastOneAndAnnouncesIt) {
  // The capture has to begin before the launch, because the line is logged during start-up.
  engine::Log::Capture log;
  // The count of won locations is one past the last index: with five ages the save holds 5 and the
  // current index stops at 4.
  LaunchWith(Progress(ConfiguredAges()));
  EXPECT_EQ(Levels().CurrentLevelIndex(), ConfiguredAges() - 1);
  EXPECT_TRUE(Levels().AllLocationsComplete());
  EXPECT_TRUE(log.Contains("[info] AllLocationsCompleted"));
}

TEST_F(BattleSceneTest, OnlyWinningTheNewestOpenLocationOpensTheNext) {
  LaunchWith(Progress(2));
  ASSERT_EQ(Levels().CurrentLevelIndex(), 2);
  // Steps from location 2 to 1, which was won before, so winning it again must leave the count at
  // 2.
  Levels().SwitchToPrevLevel();
  Levels().CompleteLevel();
  EXPECT_EQ(Levels().locationsCompleted(), 2);
  EXPECT_EQ(Save().locationsCompleted, 2);

  // Back on location 2, the newest open one, where a win raises the count from 2 to 3.
  Levels().SwitchToNextLevel();
  Levels().CompleteLevel();
  EXPECT_EQ(Levels().locationsCompleted(), 3);
  EXPECT_EQ(Save().locationsCompleted, 3);
  // The choice stays: the next start-up opens on the newly opened location.
  EXPECT_EQ(Levels().CurrentLevelIndex(), 2);
}

TEST_F(BattleSceneTest, LocationButtonsShowOnlyTheLocationsThatCanBeChosen) {
  struct Case {
    int locationsCompleted;
    int stepsBack;
    bool next;
    bool prev;
  };
  const int last = ConfiguredAges() - 1;
  const std::vector<Case> cases = {
      {0, 0, false, false},                // first start: nothing else is open
      {2, 0, false, true},                 // on the newest open location
      {2, 1, true, true},                  // an older location
      {2, 2, true, false},                 // location 0
      {ConfiguredAges(), 0, false, true},  // the last location, every location won
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "completed " << c.locationsCompleted << ", back " << c.stepsBack);
    LaunchWith(Progress(c.locationsCompleted));
    for (int i = 0; i < c.stepsBack; ++i) Levels().SwitchToPrevLevel();
    // With 2 completed and one step back the index is 2 - 1 = 1; with every location won, the
    // minimum first brings the count down to the last index.
    EXPECT_EQ(Levels().CurrentLevelIndex(), std::min(c.locationsCompleted, last) - c.stepsBack);
    ASSERT_TRUE(Levels().switchToNextLvlBtn && Levels().switchToPrevLvlBtn);
    EXPECT_EQ(Levels().switchToNextLvlBtn->gameObject()->activeSelf(), c.next);
    EXPECT_EQ(Levels().switchToPrevLvlBtn->gameObject()->activeSelf(), c.prev);
    engine::Application::Shutdown();
  }
}

TEST_F(BattleSceneTest, FirstBattleGiftNeedsTimelineZeroOneBattleAndNoCoins) {
  struct Case {
    int timeline;
    int battleNumber;
    int coins;
    int coinsAfterStart;
  };
  // Every row after the first changes one value of the first, so each condition is tested alone.
  // The last row must keep its 5 coins, not rise to 17.
  const std::vector<Case> cases = {
      {0, 1, 0, 12},  // the start-up after the very first battle
      {0, 0, 0, 0},   // before any battle
      {0, 2, 0, 0},   // after the second battle
      {1, 1, 0, 0},   // a later timeline
      {0, 1, 5, 5},   // coins left over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "timeline " << c.timeline << ", battles " << c.battleNumber
                                    << ", coins " << c.coins);
    SaveData save;
    save.timeline = c.timeline;
    save.battleNumber = c.battleNumber;
    save.coinsCount = c.coins;
    LaunchWith(save);
    EXPECT_EQ(CurrencyManager::Instance()->CoinsCount(), c.coinsAfterStart);
    engine::Application::Shutdown();
  }
}

TEST_F(BattleSceneTest, DefaultBattleShowsTheBoughtCardsAndAddsStartingFoodToTheSceneValue) {
  struct Case {
    int firstUnitFoodPrice;
    // The price less 3: a price of 12 adds 9 and takes the food from 5 to 14, while a price of 2
    // adds -1 and leaves 4.
    float foodAdded;
  };
  // A price below 3 lowers the scene's food.
  for (const Case& c : std::vector<Case>{{12, 9}, {2, -1}}) {
    SCOPED_TRACE(testing::Message() << "price " << c.firstUnitFoodPrice);
    LaunchWith({});
    // Price and food are set after the launch, when the scene's food generator exists, and before
    // StartLevel, which works from both.
    Core().AgeDatas[0].unitDatas[0].FoodPrice = c.firstUnitFoodPrice;
    Food().foodCount = 5;
    Levels().StartLevel(GameMode::Default);
    EXPECT_FLOAT_EQ(Food().foodCount, 5 + c.foodAdded);
    ASSERT_EQ(Field().unitCards().size(), 1u);
    // Compares addresses: the card must point at the configuration's own unit, not at a copy.
    EXPECT_EQ(Field().unitCards()[0].second, &Core().AgeDatas[0].unitDatas[0]);
    EXPECT_EQ(Levels().battleCounter(), 1);
    EXPECT_EQ(Save().battleNumber, 1);
    EXPECT_TRUE(Mode().LevelData.BattleStart);
    engine::Application::Shutdown();
    // The changed price lives in the shared configuration and not in the scene, so the shutdown
    // does not undo it; loading again restores it for the next pass.
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
}

TEST_F(BattleSceneTest, ZombieBattleCardsEveryFirstAgeUnitAndGivesNoStartingFood) {
  SaveData save;
  // An age other than 0 shows that the dungeon takes its roster from the first age whatever the
  // player has reached.
  save.playerAge = 2;
  LaunchWith(save);
  Levels().StartLevel(GameMode::Zombie);

  const auto& roster = Core().AgeDatas[0].unitDatas;
  ASSERT_EQ(Field().unitCards().size(), roster.size());
  for (size_t i = 0; i < roster.size(); ++i) EXPECT_EQ(Field().unitCards()[i].second, &roster[i]);
  EXPECT_FLOAT_EQ(Food().foodCount, 0);
  EXPECT_EQ(Levels().DungeonBattleNumber(), 1);
  EXPECT_EQ(Levels().battleCounter(), 0);
  // Only the dungeon's battlefield is out.
  EXPECT_TRUE(Field().gameObject()->activeInHierarchy());
  for (GameModeMainData& mode : GameModesManager::Instance()->AllGameModes()) {
    if (mode.GameMode != GameMode::Zombie) {
      // activeSelf reads the field's own switch, so being hidden only by an inactive parent would
      // not pass.
      EXPECT_FALSE(mode.LevelData.BattleField->gameObject()->activeSelf());
    }
  }
}

TEST_F(BattleSceneTest, ResetTimelineKeepsCrystalsAndCountersAndStartsOverAtAgeZero) {
  // The values start away from zero, so a member that was reset can be told from one that was
  // kept.
  SaveData save;
  save.coinsCount = 999;
  save.crystalsCount = 50;
  save.locationsCompleted = ConfiguredAges();
  save.playerAge = 2;
  save.battleNumber = 7;
  save.winsCounter = 6;
  save.ageBattleNumber = 3;
  // A purchase is kept under the unit's name and age index, outside the save record, so the reset
  // has to remove it separately. LaunchWith then saves it to disk with the other preferences.
  engine::Preferences::SetString("Archer1", "bought");
  LaunchWith(save);
  Core().AgeDatas[1].unitDatas[1].Bought = true;

  Levels().ResetTimeline();
  // Gives the scene time to reload. Levels() and Save() look up their instance on every call, so
  // the checks below reach the new managers and not the old ones.
  engine::Application::StepSeconds(4);

  EXPECT_FALSE(engine::Preferences::HasKey("Archer1"));
  EXPECT_FALSE(Core().AgeDatas[1].unitDatas[1].Bought);
  // The first unit of an age is owned from the start, so the reset must leave it bought.
  EXPECT_TRUE(Core().AgeDatas[1].unitDatas[0].Bought);
  EXPECT_EQ(Save().timeline, 1);
  EXPECT_EQ(Save().coinsCount, 0);
  EXPECT_EQ(Save().crystalsCount, 50);
  EXPECT_EQ(Save().battleNumber, 7);
  EXPECT_EQ(Save().winsCounter, 6);
  EXPECT_EQ(Save().ageBattleNumber, 0);
  // The reloaded scene opens on age 0, location 0.
  EXPECT_EQ(Levels().currentTimeline(), 1);
  EXPECT_EQ(Levels().PlayerAgeIndex(), 0);
  EXPECT_EQ(Levels().CurrentLevelIndex(), 0);
  EXPECT_FALSE(Levels().AllLocationsComplete());
}

}  // namespace
}  // namespace game

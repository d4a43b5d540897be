/*
 * Drives the menu scene the way a player would and checks what the interface and the game behind
 * it then show. A test loads the menu, taps objects by name, lets engine frames or seconds pass,
 * and reads back panels, pause state, units, currency, analytics lines or the saved record. State
 * that the opening of the menu depends on, such as the handed-over mode or the collected-reward
 * flags, is set before the load begins. Waits matter too: 0.2 s outlasts the pause window's 0.1 s
 * close, while shorter waits catch it halfway.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/battle/level_manager.h"
#include "game/battle/units_manager.h"
#include "game/combat/home.h"
#include "game/core/currency_manager.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/progression/quests_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/ui_pause_window.h"
#include "game/ui/ui_tab_panel.h"

namespace {

using game::GameManager;
using game::GameMode;
using game::TabType;
using game_test::MenuTest;

// The mode handed over before the load, then the tab, the single active panel and the title
// expected after it.
struct StartCase {
  GameMode mode;
  TabType tab;
  std::string panel;
  std::string title;
};

class StartingTabTest : public MenuTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingTabTest, ALoadOpensOnTheThirdTabAndOnTheFirstAfterADungeon) {
  game::GameModesManager::HandOverMode(GetParam().mode);
  LoadMenu();
  EXPECT_EQ(MainBar().CurrentTabType(), GetParam().tab);
  // Gathering the names of all active panels and comparing the whole list catches a second panel
  // left open as well as a wrong one.
  std::vector<std::string> active;
  for (const auto& panel : Ui().tabPanels)
    if (panel->gameObject()->activeSelf()) active.push_back(panel->gameObject()->name());
  EXPECT_EQ(active, std::vector<std::string>{GetParam().panel});
  EXPECT_EQ(Ui().tabNameLabel->text(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartingTabTest,
                         ::testing::Values(StartCase{GameMode::Default, TabType::MainBattle,
                                                     "BattlePanel", "Battle"},
                                           StartCase{GameMode::Zombie, TabType::MainDungeons,
                                                     "DungeonsPanel", "Dungeons"}),
                         [](const auto& info) {
                           // Test names within a suite must be unique, and every mode but Default
                           // maps to AfterDungeon, so another non-default case needs a name of its
                           // own here.
                           return info.param.mode == GameMode::Default ? "Default" : "AfterDungeon";
                         });

TEST_F(MenuTest, TheBattleButtonSwapsTheMenuForTheBattleInterface) {
  LoadMenu();
  ASSERT_TRUE(Ui().battleUI);
  Tap("BattleButton");
  EXPECT_FALSE(Active("BattleButton"));
  EXPECT_FALSE(Active("MainTabs"));
  for (const auto& panel : Ui().tabPanels) EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(Ui().battleUI->activeSelf());
  EXPECT_FALSE(Ui().dungeonBattleUI->activeSelf());
  EXPECT_EQ(game::CurrentModeType(), GameMode::Default);
}

// The interface hears the battle: the mode's controls come in with a battle however it was
// started, and both sets go as soon as a base falls.
TEST_F(MenuTest, TheBattleControlsFollowTheBattleStartAndABasesFall) {
  LoadMenu();
  game::level::StartBattle(GameMode::Zombie);
  EXPECT_TRUE(Ui().dungeonBattleUI->activeSelf());
  EXPECT_FALSE(Ui().battleUI->activeSelf());

  game::GameModeMainData& mode = *game::GameModesManager::Instance()->CurrentGameMode();
  // The next line goes through PlayerHome, so a missing base has to end the test here.
  ASSERT_TRUE(mode.LevelData.PlayerHome);
  // No frame is stepped between the fall and the checks, so the controls have to be hidden within
  // the Die call itself.
  mode.LevelData.PlayerHome->Die();
  EXPECT_FALSE(Ui().dungeonBattleUI->activeSelf());
  EXPECT_FALSE(Ui().battleUI->activeSelf());
  EXPECT_TRUE(game::level::BattleOver());
}

TEST_F(MenuTest, ATapOnALockedCardSpawnsNothingAndAnUnlockedCardSpawns) {
  LoadMenu();
  Tap("BattleButton");
  game::GameModeMainData& mode = *game::GameModesManager::Instance()->CurrentGameMode();
  game::FoodGenerator& food = *mode.UnitsData.FoodGenerator;
  auto& players = game::UnitsManager::Instance()->playerUnits();
  // Counted once the battle is running, so units already on the field do not disturb the checks.
  // players is a reference, so later size() calls see the live list.
  const size_t base = players.size();
  food.foodCount = 1;
  // The card gets a frame to take up the new food amount before it is tapped; the same holds for
  // the 100 further down.
  engine::Application::StepFrames(1);
  Tap("UnitCard0");
  EXPECT_EQ(players.size(), base) << "the lock let the press through to the card";
  // Food ends above the 1 it was set to, so it kept being produced during the tap and the locked
  // card did not use it up.
  EXPECT_GT(food.foodCount, 1.0f);

  food.foodCount = 100;
  engine::Application::StepFrames(1);
  Tap("UnitCard0");
  EXPECT_EQ(players.size(), base + 1);
}

TEST_F(MenuTest, ThePauseWindowAnimatesWhilePausedAndBackResumes) {
  LoadMenu();
  Tap("BattleButton");
  game::UIPauseWindow& window = *Ui().pauseWindow;
  Tap("PauseButton");
  EXPECT_TRUE(GameManager::Instance()->IsPaused());
  EXPECT_FALSE(Active("PauseButton"));
  engine::Application::StepSeconds(0.2f);
  // Game time stands still here, yet the window must have reached its full size, so its animation
  // cannot run on scaled time. The exact comparison with 1 also means it has to end on that value,
  // not near it.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(window.gameObject()->activeSelf());
  EXPECT_EQ(window.transform()->localScale(), glm::vec3(1.0f));

  Tap("PauseBack");
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_TRUE(Active("PauseButton"));
  engine::Application::StepSeconds(0.2f);
  EXPECT_FALSE(window.gameObject()->activeSelf());
  // The hidden window must be back at full scale, not left at the size its closing animation
  // shrank it to.
  EXPECT_EQ(window.transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(MenuTest, TheDungeonBattlePausesFromItsOwnButton) {
  LoadMenu();
  // As the dungeon's enter button does.
  Ui().DisableMenuUI();
  game::LevelManager::Instance()->StartLevel(game::GameMode::Zombie);
  engine::Application::StepFrames(1);
  // Exactly the dungeon's button must be up before the tap, or the pause below would prove nothing
  // about which button caused it.
  ASSERT_TRUE(Active("DungeonPauseButton"));
  ASSERT_FALSE(Active("PauseButton"));
  Tap("DungeonPauseButton");
  EXPECT_TRUE(GameManager::Instance()->IsPaused());
  EXPECT_FALSE(Active("DungeonPauseButton"));
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Ui().pauseWindow->gameObject()->activeSelf());

  Tap("PauseBack");
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_TRUE(Active("DungeonPauseButton"));
}

TEST_F(MenuTest, PausingAgainWhileTheWindowClosesOpensItAtItsNormalSize) {
  LoadMenu();
  Tap("BattleButton");
  game::UIPauseWindow& window = *Ui().pauseWindow;
  Tap("PauseButton");
  engine::Application::StepSeconds(0.2f);
  Tap("PauseBack");
  // The two frames of a tap are shorter than the window's 0.1 s close.
  Tap("PauseButton");
  // Long enough for the interrupted close to have run out, so if it were still alive it would have
  // hidden or shrunk the window by the time of the checks.
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(window.gameObject()->activeSelf());
  EXPECT_EQ(window.transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(MenuTest, AClosingWindowLetsATapThroughToWhatLiesUnderIt) {
  LoadMenu();
  Tap("BattleButton");
  game::UIPauseWindow& window = *Ui().pauseWindow;
  // Each frame of the window's close, a tap landing there.
  for (int framesAfterBack = 0; framesAfterBack < 6; ++framesAfterBack) {
    SCOPED_TRACE(testing::Message() << framesAfterBack << " frames after Back");
    Tap("PauseButton");
    ASSERT_TRUE(GameManager::Instance()->IsPaused());
    engine::Application::StepSeconds(0.2f);
    Tap("PauseBack");
    ASSERT_FALSE(GameManager::Instance()->IsPaused());
    // Adds 0 to 5 frames to those the Back tap itself takes, which moves the next tap step by step
    // through the close.
    engine::Application::StepFrames(framesAfterBack);
    Tap("PauseButton");
    EXPECT_TRUE(GameManager::Instance()->IsPaused());
    engine::Application::StepSeconds(0.2f);
    EXPECT_TRUE(window.gameObject()->activeSelf());
    // Closes the window and waits out its animation, so each round starts from a fully shut
    // window.
    Tap("PauseBack");
    engine::Application::StepSeconds(0.2f);
  }
}

TEST_F(MenuTest, LeavingABattleReportsItSavesTheRecordAndReloadsTheScene) {
  LoadMenu();
  Tap("BattleButton");
  // Read before leaving, because the report must carry the count of the battle being left.
  const int battles = game::LevelManager::Instance()->battleCounter();
  // This reference turns false once the manager it points to is destroyed, which is how the test
  // tells a kept scene from a torn-down one.
  engine::Ref<game::UIManager> before = game::UIManager::Instance();
  // Only the leave action writes the record between here and the reload.
  game::SaveManager::Instance()->GameData().rated = true;
  Tap("PauseButton");
  engine::Application::StepSeconds(0.2f);
  Tap("PauseLeave");
  engine::Application::StepSeconds(0.2f);
  // Asked once: staying keeps the battle.
  Tap("LeaveConfirmNo");
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(before);
  EXPECT_TRUE(Active("PauseWindow"));
  Tap("PauseLeave");
  engine::Application::StepSeconds(0.2f);
  Tap("LeaveConfirmYes");

  EXPECT_FALSE(before);
  // The closing brace is part of the match: with a count of 3, the text ends in 3} and so cannot
  // match a report for battle 30.
  const std::string expected =
      "\"event\":\"leave-battle\",\"params\":{\"battle-count\":" + std::to_string(battles) + "}";
  const std::vector<std::string> lines = AnalyticsLines();
  // Exactly one line is allowed, so neither the refused confirmation nor a repeated report may add
  // another.
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [&](const std::string& line) { return line.find(expected) != std::string::npos; }),
            1);
  EXPECT_TRUE(game::SaveManager::Instance()->GameData().rated);
  RunUntilLoaded();
  EXPECT_FALSE(GameManager::Instance()->IsPaused());
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainBattle);
}

// Each flag is both the input, a reward collected before the launch, and the expected result, its
// particles playing after it.
struct ParticleCase {
  bool coins;
  bool crystals;
};

class RewardParticlesTest : public MenuTest, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(RewardParticlesTest, PlayWhenTheLoadingScreenClosesOnlyForTheCollectedReward) {
  GameManager::CollectCoins = GetParam().coins;
  GameManager::CollectCrystals = GetParam().crystals;
  Launch();
  engine::Application::StepSeconds(0.5f);
  // The screen must still be up at this point, otherwise the two checks below would say nothing
  // about particles waiting for it to close.
  ASSERT_FALSE(LoadFinished());
  EXPECT_FALSE(Ui().coinsParticle->isPlaying());
  EXPECT_FALSE(Ui().crystalsParticle->isPlaying());
  RunUntilLoaded();
  EXPECT_EQ(Ui().coinsParticle->isPlaying(), GetParam().coins);
  EXPECT_EQ(Ui().crystalsParticle->isPlaying(), GetParam().crystals);
}

// Crystals paid in the menu are celebrated there, whoever pays them.
TEST_F(MenuTest, EveryCrystalRewardInTheMenuPlaysTheCrystalParticles) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and reach the managers through
    // Instance(). A failed ASSERT inside one leaves only that lambda, and the checks after the
    // call still run.
    void (*pay)();
  };
  const Case cases[] = {
      {"a collected quest",
       [] {
         game::QuestsManager& quests = *game::QuestsManager::Instance();
         ASSERT_TRUE(quests.IsAnyQuestActive());
         quests.QuestStepComplete(1e6f);
         quests.QuestCompleteReward();
       }},
      {"a free-crystals ad", [] { game::MyAdsManager::Instance()->FreeCrystalsReward(); }},
  };
  LoadMenu();
  for (const Case& c : cases) {
    // Stops what the previous case started, so isPlaying below answers for this payment alone.
    Ui().crystalsParticle->Stop(true);
    const int crystals = game::CurrencyManager::Instance()->CrystalsCount();
    c.pay();
    EXPECT_GT(game::CurrencyManager::Instance()->CrystalsCount(), crystals) << c.name;
    EXPECT_TRUE(Ui().crystalsParticle->isPlaying()) << c.name;
    EXPECT_FALSE(Ui().coinsParticle->isPlaying()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardParticlesTest,
                         ::testing::Values(ParticleCase{true, false}, ParticleCase{false, true},
                                           ParticleCase{false, false}),
                         [](const auto& info) {
                           return info.param.coins      ? "Coins"
                                  : info.param.crystals ? "Crystals"
                                                        : "None";
                         });

}  // namespace

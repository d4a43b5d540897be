/*
 * Ends battles in the real game scene and checks what the end-of-battle windows show, what their
 * buttons pay and what reaches the save file. EndBattle launches with a prepared save, starts a
 * battle, fills the in-battle purse and lets the level flow open the window; the tests then press
 * buttons and read the balance. A payment is followed by a scene reload, so checks on the reloaded
 * state wait for FinishReload. A test that launches more than once quits and shuts down the
 * application in between.
 */
#include "game/ui/end_battle_window.h"

#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/combat/health_controller.h"
#include "game/combat/home.h"
#include "game/core/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/progression/dungeons_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/scene_lookup.h"
#include "game/services/sound_manager.h"

namespace game {
namespace {

using game_test::Find;
using game_test::Press;
using game_test::Shown;
using game_test::TextOf;

using engine::Application;

// Not zero, so that a payment which replaced the balance instead of adding to it would show:
// collecting 25 must give 65, not 25.
constexpr int kStartingCoins = 40;

// The real scene "Game" with a default battle that has just ended: the level flow has opened the
// end-of-battle window over a purse of in-battle coins.
class EndBattleWindowTest : public game_test::BattleSceneTest {
 protected:
  // CollectCoins is static and outlives the scene; left true, it would carry over into the next
  // test.
  void TearDown() override {
    GameManager::CollectCoins = false;
    BattleSceneTest::TearDown();
  }

  // battle is the default-mode battle being ended, 1 for the first.
  void EndBattle(int battle, int purse, engine::AdsMode ads = engine::AdsMode::Fill,
                 bool win = true) {
    engine::LaunchOptions options;
    options.adsMode = ads;
    engine::LaunchOptions::Set(options);
    SaveData save;
    // The saved number is one behind the battle to be played. For battle 4 the save holds 3, and
    // the counter reads 4 once the level has started, which the assertion below confirms.
    save.battleNumber = battle - 1;
    save.coinsCount = kStartingCoins;
    LaunchWith(save);
    ASSERT_NO_FATAL_FAILURE(StartBattle(GameMode::Default));
    ASSERT_EQ(Levels().battleCounter(), battle);
    CurrencyManager::Instance()->AddInBattleCoins(purse);
    OpenWindow(win);
  }
  void StartBattle(GameMode mode) {
    Levels().StartLevel(mode);
    Application::StepSeconds(1);
  }
  // The end of a battle as a base's fall or the dungeon's last zombie brings it.
  void OpenWindow(bool win = true) {
    Levels().EndLevel(win);
    Levels().BattleEnd();
    // The window's show animation.
    Application::StepSeconds(0.3f);
  }

  static int Coins() { return CurrencyManager::Instance()->CoinsCount(); }
  // The scene reloads at the end of the frame of the payment; the new one reads the file.
  static void FinishReload() { Application::StepSeconds(4); }
};

TEST_F(EndBattleWindowTest, DoubleRewardIsOfferedFromTheFourthBattleWithAnAdAndCoins) {
  struct Case {
    int battle;
    int purse;
    engine::AdsMode ads;
    bool offered;
  };
  // Three of the refused cases differ from the offered battle 4 with 50 coins in one thing each:
  // battle 3, an empty purse, no ads. A failure therefore points at one condition. Battle 9 shows
  // that the offer is not for the fourth battle alone.
  const Case cases[] = {
      {1, 50, engine::AdsMode::Fill, false}, {3, 50, engine::AdsMode::Fill, false},
      {4, 50, engine::AdsMode::Fill, true},  {9, 50, engine::AdsMode::Fill, true},
      {4, 0, engine::AdsMode::Fill, false},  {4, 50, engine::AdsMode::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "battle " << c.battle << ", purse " << c.purse << ", ads "
                                    << static_cast<int>(c.ads));
    // A fatal assertion inside EndBattle returns only from EndBattle. The wrapper ends the test
    // too, instead of letting it check a window that never opened.
    ASSERT_NO_FATAL_FAILURE(EndBattle(c.battle, c.purse, c.ads));
    EXPECT_TRUE(Shown("EndBattleCollect"));
    EXPECT_EQ(Shown("EndBattleDouble"), c.offered);
    EXPECT_EQ(TextOf("EndBattleTitle"), "Coins Collected");
    EXPECT_EQ(TextOf("EndBattleReward"), std::to_string(c.purse));
    Application::Quit();
    Application::Shutdown();
  }
}

TEST_F(EndBattleWindowTest, CollectPaysThePurseOnceAndGoesBackToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(EndBattle(2, 25));
  Press("EndBattleCollect");
  // A second press before the reload takes effect.
  Press("EndBattleCollect");
  // 40 + 25 = 65; had the second press paid as well, this would be 90.
  EXPECT_EQ(Coins(), kStartingCoins + 25);
  EXPECT_TRUE(GameManager::CollectCoins);

  FinishReload();
  EXPECT_EQ(Coins(), kStartingCoins + 25);
  EXPECT_EQ(Save().coinsCount, kStartingCoins + 25);
  EXPECT_FALSE(Mode().LevelData.BattleStart);
  EXPECT_FALSE(Shown("EndBattleWindow"));
}

TEST_F(EndBattleWindowTest, APaymentIsOneWriteThatHoldsAllOfItAndTheStartUpAfterItAddsNone) {
  struct Case {
    const char* what;
    GameMode mode;
  };
  for (const Case c : {Case{"a battle's purse", GameMode::Default},
                       Case{"a dungeon's crystals and its key", GameMode::Zombie}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(EndBattle(2, 25));
    // The dungeon is entered after the battle's purse has been collected and the scene reloaded.
    // That payment is then already part of the record read below and is not counted among the
    // dungeon's writes.
    if (c.mode == GameMode::Zombie) {
      Press("EndBattleCollect");
      FinishReload();
      DungeonsManager::Instance()->EnterDungeon(Core().DungeonDatas.front(), 0);
      Application::StepSeconds(1);
      OpenWindow();
    }
    const SaveData before = Save();
    // The capture starts after the set-up and just before the press, so earlier saves do not
    // count.
    const engine::Log::Capture log;
    // Counts the lines afresh on each call. The second check thus covers the press and the
    // start-up together, and a total still at 1 means the start-up wrote nothing.
    const auto writes = [&log] {
      const std::vector<std::string> lines = log.Lines();
      return std::count(lines.begin(), lines.end(), "[info] Data saved!");
    };
    Press(c.mode == GameMode::Zombie ? "DungeonEndCollect" : "EndBattleCollect");
    EXPECT_EQ(writes(), 1);
    // What a crash right after the press leaves: the whole payment.
    const SaveData written =
        SaveData::FromJson(engine::Storage::Read("general.json").Value()).Value();
    // The key's price is exact, one per dungeon, while for the crystals the test asks only that
    // they grew.
    if (c.mode == GameMode::Zombie) {
      EXPECT_GT(written.crystalsCount, before.crystalsCount);
      EXPECT_EQ(written.keysCount, before.keysCount - 1);
    } else {
      EXPECT_EQ(written.coinsCount, kStartingCoins + 25);
    }

    FinishReload();
    EXPECT_EQ(writes(), 1) << "the start-up took up the record as the file holds it";
    // The record in memory has to serialise to the very text of the file, so no difference waits
    // for a later save.
    EXPECT_EQ(Save().ToJson(), engine::Storage::Read("general.json").Value());
    EXPECT_EQ(Save().coinsCount, written.coinsCount);
    EXPECT_EQ(Save().crystalsCount, written.crystalsCount);
    Application::Quit();
    Application::Shutdown();
  }
}

TEST_F(EndBattleWindowTest, TheRewardShownFollowsCoinsLandingAfterItOpened) {
  ASSERT_NO_FATAL_FAILURE(EndBattle(2, 25));
  // The purse grows from 25 to 1025. The label shortens that to "1.02k", but the payment below
  // includes the 5 coins the text drops: 40 + 1025 = 1065.
  CurrencyManager::Instance()->AddInBattleCoins(1000);
  EXPECT_EQ(TextOf("EndBattleReward"), "1.02k");
  Press("EndBattleCollect");
  EXPECT_EQ(Coins(), kStartingCoins + 1025);
}

TEST_F(EndBattleWindowTest, AnAdClosedEarlyOrFailedPaysNothingAndKeepsBothButtons) {
  for (const bool closedEarly : {true, false}) {
    SCOPED_TRACE(closedEarly ? "closed early" : "failed to show");
    ASSERT_NO_FATAL_FAILURE(
        EndBattle(4, 30, closedEarly ? engine::AdsMode::Fill : engine::AdsMode::Fail));
    Press("EndBattleDouble");
    Application::StepSeconds(1);
    // Only the ad that did show has a close button to press, here after one of its five seconds.
    // The failed one needs no further input.
    if (closedEarly) {
      ASSERT_TRUE(Shown("AdCloseButton"));
      Press("AdCloseButton");
    }
    Application::StepSeconds(0.5f);

    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_TRUE(Shown("EndBattleWindow"));
    EXPECT_TRUE(Shown("EndBattleDouble"));
    // The single amount is still there to collect.
    Press("EndBattleCollect");
    // 40 + 30 = 70: the abandoned ad has neither used up the purse nor blocked the single payment.
    EXPECT_EQ(Coins(), kStartingCoins + 30);
    Application::Quit();
    Application::Shutdown();
  }
}

TEST_F(EndBattleWindowTest, AWatchedAdPaysThePurseTwiceAndOnce) {
  ASSERT_NO_FATAL_FAILURE(EndBattle(5, 30));
  Press("EndBattleDouble");
  // The ad stand-in runs five real seconds.
  Application::StepSeconds(6);
  // Twice the purse on top of the old balance: 40 + 2 * 30 = 100. The same figure after the reload
  // shows that nothing was added a second time.
  EXPECT_EQ(Coins(), kStartingCoins + 60);
  FinishReload();
  EXPECT_EQ(Save().coinsCount, kStartingCoins + 60);
}

TEST_F(EndBattleWindowTest, ADoubledPurseBeyondTheIntRangePaysTheLargestInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // With a 32-bit int the purse is 2147483637, and its double, 4294967274, does not fit. Plain
  // wrapping would make it -22 and leave a balance of 18, so the sum has to be capped rather than
  // wrapped.
  ASSERT_NO_FATAL_FAILURE(EndBattle(5, kMax - 10));
  Press("EndBattleDouble");
  Application::StepSeconds(6);
  EXPECT_EQ(Coins(), kMax);
  FinishReload();
  EXPECT_EQ(Save().coinsCount, kMax);
}

TEST_F(EndBattleWindowTest, BothButtonsKeepWorkingWhileTheNextAdLoads) {
  ASSERT_NO_FATAL_FAILURE(EndBattle(4, 30));
  auto* button = Find("EndBattleDouble")->GetComponent<engine::Button>();
  Press("EndBattleDouble");
  Application::StepSeconds(1);
  Press("AdCloseButton");
  // The next ad is still loading: the button neither greys out nor pays for an ad not shown.
  for (int frame = 0; frame < 50; frame += 10) {
    Application::StepFrames(10);
    EXPECT_TRUE(button->interactable()) << "frame " << frame;
  }
  // With no ad ready, this press must leave both the balance and the window as they were.
  Press("EndBattleDouble");
  EXPECT_EQ(Coins(), kStartingCoins);
  EXPECT_TRUE(Shown("EndBattleWindow"));
  // Loaded again, the same button shows the ad and pays twice.
  Application::StepSeconds(1);
  Press("EndBattleDouble");
  Application::StepSeconds(6);
  EXPECT_EQ(Coins(), kStartingCoins + 60);
}

TEST_F(EndBattleWindowTest, TheTitleBannerShowsTheResultTheLevelFlowBroadcast) {
  ASSERT_NO_FATAL_FAILURE(EndBattle(1, 10));
  EXPECT_EQ(TextOf("EndBattleResult"), "Victory!");
  // Fetches the window on each call, because the second battle runs in a newly launched scene with
  // a window of its own.
  const auto look = [this] {
    EndBattleWindow& window = *Mode().LevelData.EndBattleWindow;
    return std::pair(window.resultTxt->color(), window.resultIcons.front()->sprite());
  };
  const auto victory = look();

  // The banner takes the result the battle ended with, not the state of the bases it finds.
  Application::Quit();
  Application::Shutdown();
  ASSERT_NO_FATAL_FAILURE(EndBattle(1, 10, engine::AdsMode::Fill, false));
  EXPECT_EQ(TextOf("EndBattleResult"), "Defeat");
  // Told apart at a glance, not only by the word.
  const auto defeat = look();
  EXPECT_NE(defeat.first, victory.first);
  // A missing sprite would also differ from a present one, so both have to exist before the
  // comparison proves anything.
  ASSERT_TRUE(victory.second && defeat.second);
  EXPECT_NE(defeat.second, victory.second);
  const SoundManager& sound = *SoundManager::Instance();
  // Without this check, a missing clip would equal missing defeat music and the comparison below
  // would pass.
  ASSERT_TRUE(sound.loseBattleMusic);
  EXPECT_EQ(sound.WinBattleSource->clip(), sound.loseBattleMusic) << "the defeat has its sound";
  EXPECT_GT(Mode().LevelData.PlayerHome->GetComponent<HealthController>()->Health(), 0);
}

TEST_F(EndBattleWindowTest, TheDungeonWindowNeverOffersTheDoubleReward) {
  ASSERT_NO_FATAL_FAILURE(EndBattle(6, 0));
  // Battle 6 with an ad ready meets the battle and ad conditions for doubling, so neither of them
  // explains the missing button in the dungeon's window.
  ASSERT_TRUE(MyAdsManager::Instance()->RewardedAdsReady());
  // Collecting closes the first battle and reloads the scene, so that the dungeon starts from the
  // menu.
  Press("EndBattleCollect");
  FinishReload();

  ASSERT_NO_FATAL_FAILURE(StartBattle(GameMode::Zombie));
  OpenWindow();
  EXPECT_TRUE(Shown("DungeonEndCollect"));
  EXPECT_FALSE(Shown("DungeonEndDouble"));
  EXPECT_FALSE(Shown("EndBattleWindow"));
  EXPECT_EQ(TextOf("DungeonEndTitle"), "Dungeon Complete");
  EXPECT_EQ(TextOf("DungeonEndResult"), "Victory!");
}

}  // namespace
}  // namespace game

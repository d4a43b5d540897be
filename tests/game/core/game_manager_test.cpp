/*
 * Runs the real game scene on stepped time to check the loading screen, scene reloads, play-time
 * reports, quitting and the rating prompt. Launch leaves the loading screen still running, so a
 * test can watch or disturb it; LaunchAndLoad goes on to the loaded game. Results are read from
 * the managers' Instance pointers, the analytics lines and the captured log. A reload replaces
 * GameManager, so its Instance has to be fetched again afterwards, while the sound and ads
 * managers live on.
 */
#include "game/core/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/game_scene_fixture.h"
#include "game/rewards/my_ads_manager.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/services/ads_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/rate_us.h"

namespace {

using game::GameManager;
using game_test::GameSceneTest;

// Matches the whole quoted pair, so "play-time" as a parameter key in the same line is not
// counted, nor is a longer event name that begins with it. The pair must be written without a
// space after the colon.
int CountEvents(const std::vector<std::string>& lines, const std::string& event) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find("\"event\":\"" + event + "\"") != std::string::npos;
  }));
}

TEST_F(GameSceneTest, StartupRunsTheLoadingScreenToItsEnd) {
  Launch();
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  int loadEnds = 0;
  // Loading has not ended yet at this point, so the handler is in place when the event fires. The
  // count of 1 also rules out a second firing.
  auto subscription = manager->OnLoadEnd().Subscribe([&] { ++loadEnds; });
  engine::Application::StepSeconds(4);
  EXPECT_TRUE(manager->LoadFinished());
  EXPECT_EQ(loadEnds, 1);
  EXPECT_EQ(manager->loadProgressTxt->text(), "100%");
  EXPECT_FALSE(manager->loadingWindow->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  // One physics step per frame of a battle at its 1.5 times speed.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.5f / 60);
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
}

TEST_F(GameSceneTest, TheLoadingScreenKeepsItsPaceFromLaunchAndAReloadShowsItWhole) {
  struct Case {
    float beforeFirstFrame;
    float finishedAfter;
  };
  // A start that spent 0.4 s before its first frame has 0.4 s less of the loading screen left;
  // the ad service, asked at 0.4 s, is up at 0.5 s, before the last step.
  for (const Case test : {Case{0, 1.1f}, Case{0.4f, 0.7f}}) {
    SCOPED_TRACE(test.beforeFirstFrame);
    TearDown();
    SetUp();
    // The ad service is up 0.1 s after it was asked, whatever the frames did meanwhile.
    game::CurrentConfig().services.network.initDelay = 0.1f;
    // Both the network delay and the time already spent must be in place before Launch, which
    // starts the loading they act on.
    engine::Time::SetStartupSeconds(test.beforeFirstFrame);
    Launch();
    GameManager* manager = GameManager::Instance();
    // The two steps bracket the end. For 1.1 s loading is still running at 1.0 s and done by 1.15
    // s; for 0.7 s the marks are 0.6 s and 0.75 s.
    engine::Application::StepSeconds(test.finishedAfter - 0.1f);
    EXPECT_FALSE(manager->LoadFinished());
    engine::Application::StepSeconds(0.15f);
    EXPECT_TRUE(manager->LoadFinished());
  }
  // The last case began with 0.4 s already spent. The reload must not deduct it again: a further
  // second is not enough, and 0.15 s more is.
  GameManager::Instance()->ReloadScene();
  engine::Application::StepFrames(2);
  engine::Application::StepSeconds(1);
  EXPECT_FALSE(GameManager::Instance()->LoadFinished());
  engine::Application::StepSeconds(0.15f);
  EXPECT_TRUE(GameManager::Instance()->LoadFinished());
}

TEST_F(GameSceneTest, WithoutAReadyAdFacadeLoadingWaitsAtZeroThenGoesOnWithoutAds) {
  Launch();
  // The facade never comes up on this device.
  engine::GameObject::Destroy(game::AdsManager::Instance()->gameObject());
  // This frame lets the destruction take place before the wait is measured.
  engine::Application::StepFrames(1);
  GameManager* manager = GameManager::Instance();
  // Capturing starts before the wait runs out, or the error line would be missed.
  engine::Log::Capture log;
  engine::Application::StepSeconds(9);
  // Nothing moves for the first 9 s. Somewhere before 12 s the manager gives up, logs the error
  // and runs the rest of the loading.
  EXPECT_EQ(manager->loadProgressTxt->text(), "0%");
  EXPECT_FALSE(manager->LoadFinished());
  engine::Application::StepSeconds(3);
  EXPECT_TRUE(log.Contains("[error] ads manager not ready"));
  EXPECT_TRUE(manager->LoadFinished());
  // A static query, so it has to answer false even with no facade left to ask.
  EXPECT_FALSE(game::AdsManager::HasLoadedAd(game::AdsManager::EAdType::REWARDED));
}

TEST_F(GameSceneTest, AnAdServiceReadyOnlyAfterTheStartUpWaitBringsRewardedAdsFromThenOn) {
  // The network comes up three seconds after start-up stopped waiting for it.
  game::CurrentConfig().services.network.initDelay = 13;
  Launch();
  GameManager* manager = GameManager::Instance();
  // 12.5 s lies past the end of the wait but short of the network's 13 s, so the game is loaded
  // without ads. The two seconds below reach 14.5 s, past the first ad at 14 s.
  engine::Application::StepSeconds(12.5f);
  ASSERT_TRUE(manager->LoadFinished());
  EXPECT_FALSE(game::MyAdsManager::Instance()->RewardedAdsReady());
  // Up at 13 s, its first ad loaded a second later.
  engine::Application::StepSeconds(2);
  EXPECT_TRUE(game::AdsManager::Ready());
  EXPECT_TRUE(game::MyAdsManager::Instance()->RewardedAdsReady());
}

TEST_F(GameSceneTest, SecondGameManagerDestroysItselfAndTheFirstStays) {
  LaunchAndLoad();
  GameManager* first = GameManager::Instance();
  auto* second = engine::GameObject::Create("GameManager2")->AddComponent<GameManager>();
  // The second manager is marked for destruction inside AddComponent, before a frame has passed.
  // The check after the next frame shows that its end does not clear the Instance that belongs to
  // the first.
  EXPECT_TRUE(second->gameObject()->IsDestroying());
  engine::Application::StepFrames(1);
  EXPECT_EQ(GameManager::Instance(), first);
}

TEST_F(GameSceneTest, ReloadRebuildsSceneManagersAndKeepsThePersistentOnes) {
  LaunchAndLoad();
  // A Ref tests false once its object is destroyed, which the check after the reload relies on; a
  // plain pointer would dangle there.
  engine::Ref<GameManager> before = GameManager::Instance();
  game::SoundManager* sound = game::SoundManager::Instance();
  game::MyAdsManager* ads = game::MyAdsManager::Instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(ads, nullptr);
  before->ReloadScene();
  engine::Application::StepFrames(2);
  EXPECT_FALSE(before);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(game::SoundManager::Instance(), sound);
  EXPECT_EQ(game::MyAdsManager::Instance(), ads);
  // The kept SoundManager is not among the new scene's roots, so a count above zero would mean
  // that a second one stayed.
  int soundManagers = 0;
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
    if (root->name() == "SoundManager") ++soundManagers;
  EXPECT_EQ(soundManagers, 0);
  engine::Application::StepSeconds(4);
  EXPECT_TRUE(GameManager::Instance()->LoadFinished());
}

TEST_F(GameSceneTest, AStartAfterALateReloadLoadsAsFastAsTheFirstStart) {
  LaunchAndLoad();
  // Puts the reload late on the process clock. A load start remembered from it would lie more than
  // 60 s ahead of the clock after the restart, and loading would seem not to have begun.
  engine::Application::StepSeconds(60);
  GameManager::Instance()->ReloadScene();
  engine::Application::StepSeconds(4);
  ASSERT_TRUE(GameManager::Instance()->LoadFinished());
  // A player's quit and a new start in the same process, whose clock begins at 0 again.
  engine::Application::Quit();
  engine::Application::Shutdown();
  LaunchAndLoad();
  EXPECT_TRUE(GameManager::Instance()->LoadFinished());
}

TEST_F(GameSceneTest, PlayTimeIsReportedEveryMinuteAndFreezesWhilePaused) {
  LaunchAndLoad();
  GameManager* manager = GameManager::Instance();
  // Two full minutes and a second to spare, so that the second report has surely gone out.
  engine::Application::StepSeconds(121);
  EXPECT_EQ(CountEvents(AnalyticsLines(), "play-time"), 2);
  manager->GamePause();
  // The pause gets a frame to take effect before the value is read. Had play time run on, the 180
  // s after it would bring three more reports.
  engine::Application::StepFrames(1);
  const double frozen = manager->PlayTime();
  engine::Application::StepSeconds(180);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_DOUBLE_EQ(manager->PlayTime(), frozen);
  EXPECT_EQ(CountEvents(AnalyticsLines(), "play-time"), 2);
  manager->GameUnpause();
  engine::Application::StepSeconds(60);
  EXPECT_EQ(CountEvents(AnalyticsLines(), "play-time"), 3);
  EXPECT_NE(AnalyticsLines().back().find("\"params\":{\"play-time\":"), std::string::npos);
}

TEST_F(GameSceneTest, QuitForgetsBoughtUnitsButTheStartingOne) {
  LaunchAndLoad();
  // Taken before the quit, since Instance is null afterwards; the settings themselves outlive the
  // manager.
  auto& ages = GameManager::Instance()->CoreSettings->AgeDatas;
  ages[0].unitDatas[1].Bought = true;
  engine::Application::Quit();
  EXPECT_TRUE(ages[0].unitDatas[0].Bought);
  EXPECT_FALSE(ages[0].unitDatas[1].Bought);
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

}  // namespace

namespace {

// One saved state and whether the prompt must appear after loading it. Each field above shown is a
// condition the prompt depends on, as is midTutorial, which comes last so that most cases can
// leave it out.
struct RatingCase {
  const char* name;
  int battles;
  bool rated;
  int hoursSinceShown;  // -1: never shown
  bool shown;
  bool midTutorial = false;
};

class RatingPromptTest : public GameSceneTest, public ::testing::WithParamInterface<RatingCase> {
 protected:
  // A save from an earlier session, so the first-run rule leaves it alone.
  void WriteSave(const RatingCase& c) {
    game::SaveData data;
    data.battleNumber = c.battles;
    data.rated = c.rated;
    data.tutorCompleted = !c.midTutorial;
    data.tutorStepsCompleted = c.midTutorial ? 5 : 0;
    if (c.hoursSinceShown >= 0) {
      // Counted back from the engine's clock, the one the game runs on, so the age comes out in
      // whole hours.
      const auto shownAt = engine::Clock::Now() - std::chrono::hours(c.hoursSinceShown);
      data.rateUsTime =
          engine::Culture::Current().FormatDateTime(engine::DateTime::FromUtc(shownAt));
    }
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", data.ToJson()));
    engine::Preferences::SetInt("firstRun", 1);
    ASSERT_TRUE(engine::Preferences::Save());
  }
  static bool PromptVisible() {
    GameManager* manager = GameManager::Instance();
    // The window may be unset, hence the first test. activeInHierarchy also counts a window under
    // a hidden parent as not visible.
    return manager->rateUsWindow && manager->rateUsWindow->gameObject()->activeInHierarchy();
  }
};

TEST_P(RatingPromptTest, ShowsOnceAfterTheThirdBattleAndNotWithin72Hours) {
  const RatingCase& c = GetParam();
  WriteSave(c);
  // The prompt is decided while loading, so the capture has to start before it.
  engine::Log::Capture log;
  LaunchAndLoad();
  EXPECT_EQ(PromptVisible(), c.shown);
  auto& data = game::SaveManager::Instance()->GameData();
  // Showing the prompt is enough to set rated, with no answer from the player.
  EXPECT_EQ(data.rated, c.rated || c.shown);
  // The hours are worked out only for an unrated save with three battles and a stored time. Ten
  // hours are logged and keep the prompt hidden; 72 are logged and let it show.
  if (c.hoursSinceShown >= 0 && !c.rated && c.battles >= 3) {
    EXPECT_TRUE(log.Contains(fmt::format("Time from rate us showed: {}h", c.hoursSinceShown)));
  }
  if (!c.shown) return;
  // Marked as shown: a later load never offers it again.
  game::SaveManager::Instance()->SaveData();
  GameManager::Instance()->ReloadScene();
  engine::Application::StepSeconds(4);
  EXPECT_FALSE(PromptVisible());
}

// Apart from the two that show the prompt, each case breaks one condition. The name becomes part
// of the test's name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RatingPromptTest,
                         ::testing::Values(RatingCase{"TwoBattles", 2, false, -1, false},
                                           RatingCase{"ThreeBattlesNeverShown", 3, false, -1, true},
                                           RatingCase{"AlreadyRated", 5, true, -1, false},
                                           RatingCase{"TenHoursAgo", 4, false, 10, false},
                                           RatingCase{"SeventyTwoHoursAgo", 4, false, 72, true},
                                           RatingCase{"MidTutorial", 3, false, -1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

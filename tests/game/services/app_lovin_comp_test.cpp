/*
 * Exercises the ad glue directly, between the settings it is given and the simulated network
 * beneath it: when the SDK starts, which ad unit a load uses, how failed loads are retried and
 * what outcome is reported. Start creates the network and the glue, then sets the glue's finish
 * handler and listens for failed loads; the tests step time or raise network events by hand.
 * Settings under test have to be passed to Start, since the unit is read from them at the first
 * load.
 */
#include "game/services/app_lovin_comp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/ad_stand_in.h"
#include "game/services/analytics_manager.h"
#include "game/services/simulated_ad_network.h"

namespace {

using engine::Application;
using game::AppLovinComp;
using game::SdkAdInfo;
using game::SdkErrorInfo;

class AppLovinCompTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::Shutdown(); }
  void TearDown() override { Application::Shutdown(); }

  // Initialising takes no time, a load 0.1 s and an ad 2 s. The defaults describe a working setup,
  // so a test names just the setting it changes.
  AppLovinComp* Start(game::MAXCustomSettings settings = game_test::TestAdSettings(),
                      engine::AdsMode mode = engine::AdsMode::Fill) {
    sdk = game_test::CreateAds(game_test::TestNetwork(0, 0.1f, 2), mode, settings);
    auto* glue = sdk->GetComponent<AppLovinComp>();
    // Assigned and not subscribed, so this handler replaces one already held and the outcomes
    // arrive here.
    glue->onFinishAdsEvent = [this](bool rewarded) { outcomes.push_back(rewarded); };
    failures = sdk->Rewarded().OnAdLoadFailedEvent.Subscribe(
        [this](const std::string& unit, const SdkErrorInfo& error) {
          failedLoads.push_back(unit + " " + SdkErrorInfo::NameOf(error.Code));
        });
    return glue;
  }

  game::SimulatedAdNetwork* sdk = nullptr;
  std::vector<bool> outcomes;
  std::vector<std::string> failedLoads;
  // Held as a member so that the subscription outlasts Start; another Start in the same test
  // replaces it.
  engine::Subscription failures;
};

TEST_F(AppLovinCompTest, WithoutAnSdkKeyTheSdkNeverStartsAndNothingShows) {
  game::MAXCustomSettings settings = game_test::TestAdSettings();
  settings.APPLOVIN_SDK_KEY.clear();
  // The capture is open before Start, so an error logged while the objects are created is caught
  // as well.
  engine::Log::Capture log;
  AppLovinComp* glue = Start(settings);
  Application::StepSeconds(5);
  EXPECT_TRUE(log.Contains("[error] [Tambrel] Cant init SDK with a null SDK key!"));
  EXPECT_FALSE(sdk->IsInitialized());
  EXPECT_FALSE(glue->bInitialized());
  EXPECT_FALSE(glue->IsReady(true));
  glue->ShowRewarded();
  EXPECT_FALSE(sdk->IsShowing());
}

TEST_F(AppLovinCompTest, TheFirstLoadTakesTheUnitFromTheSettingsAndAllLaterLoadsKeepIt) {
  AppLovinComp* glue = Start();
  // The text "empty" stands for a unit not yet chosen; the first load replaces it.
  EXPECT_EQ(glue->RewardedID, "empty");
  EXPECT_TRUE(glue->isFirstLoad_rew);
  Application::StepSeconds(0.5f);
  EXPECT_FALSE(glue->isFirstLoad_rew);
  EXPECT_EQ(glue->RewardedID, game_test::kTestRewardedUnit);
  EXPECT_TRUE(glue->IsReady(true));
  EXPECT_FALSE(glue->IsReady(false));
  // A later settings change reaches no later load.
  glue->Settings.RewardedID = "other";
  glue->ShowRewarded();
  Application::StepSeconds(2.5f);
  EXPECT_EQ(glue->RewardedID, game_test::kTestRewardedUnit);
  EXPECT_TRUE(glue->IsReady(true));
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(AppLovinCompTest, AnEmptyUnitIdIsReportedOnceAndItsFailedLoadsRetryEveryThreeSeconds) {
  game::MAXCustomSettings settings = game_test::TestAdSettings();
  settings.RewardedID.clear();
  engine::Log::Capture log;
  AppLovinComp* glue = Start(settings);
  // Loads at 0, 3.1, 6.2 and 9.3 s, each failing 0.1 s later.
  Application::StepSeconds(10);
  // A cleared setting does not replace the placeholder, and the failed loads below carry that
  // placeholder as their unit.
  EXPECT_EQ(glue->RewardedID, "empty");
  // The fifth load would start at 12.4 s, after the end of the wait.
  EXPECT_EQ(failedLoads, std::vector<std::string>(4, "empty InvalidAdUnitId"));
  int reported = 0;
  for (const std::string& line : log.Lines())
    reported += line == "[error] [Tambrel] Rewarded ID in Settings is Empty!";
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(glue->bInitialized());
  EXPECT_FALSE(glue->IsReady(true));
}

TEST_F(AppLovinCompTest, EachShownAdReportsExactlyOneOutcome) {
  struct Case {
    const char* name;
    std::vector<const char*> events;
    std::vector<bool> outcomes;
  };
  const Case cases[] = {
      {"reward, then hide", {"displayed", "reward", "hidden"}, {true}},
      {"hidden without a reward", {"displayed", "hidden"}, {false}},
      {"a reward after the hide", {"displayed", "hidden", "reward"}, {false, false}},
      // The facade gives up on an ad that failed to display.
      {"display failed", {"failed"}, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application::Shutdown();
    outcomes.clear();
    AppLovinComp* glue = Start();
    Application::StepSeconds(0.5f);
    // The events are raised by hand instead of showing the ad, which lets a case put them in an
    // order of its choosing.
    const SdkAdInfo ad{game_test::kTestRewardedUnit, "REWARDED", "TestSource", 0.01, {}};
    game::AdFormatEvents& events = sdk->Rewarded();
    // Made a string so that == compares the text; a const char pointer would be compared by
    // address.
    for (const std::string event : c.events) {
      if (event == "displayed") events.OnAdDisplayedEvent.Invoke(ad.AdUnitIdentifier, ad);
      if (event == "reward") events.OnAdReceivedRewardEvent.Invoke(ad.AdUnitIdentifier, ad);
      if (event == "hidden") events.OnAdHiddenEvent.Invoke(ad.AdUnitIdentifier, ad);
      if (event == "failed") events.OnAdDisplayFailedEvent.Invoke(ad.AdUnitIdentifier, {}, ad);
    }
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_FALSE(glue->ShowedInfo.has_value());
  }
}

TEST_F(AppLovinCompTest, AfterAHideOrAFailedDisplayTheNextAdLoads) {
  for (const engine::AdsMode mode : {engine::AdsMode::Fill, engine::AdsMode::Fail}) {
    SCOPED_TRACE(mode == engine::AdsMode::Fill ? "hidden" : "display failed");
    Application::Shutdown();
    AppLovinComp* glue = Start(game_test::TestAdSettings(), mode);
    std::vector<std::string> errors;
    glue->onErrorEvent = [&errors](const SdkAdInfo* ad, const SdkErrorInfo* error,
                                   game::AdsManager::EAdType) {
      errors.push_back(ad->NetworkName + " " + SdkErrorInfo::NameOf(error->Code));
    };
    Application::StepSeconds(0.5f);
    glue->ShowRewarded();
    // The show uses up the loaded ad at once, before any time has passed.
    EXPECT_FALSE(glue->IsReady(true));
    // In Fill mode the ad ends at 2 s and the next one is loaded at 2.1 s, within this step.
    Application::StepSeconds(2.5f);
    EXPECT_TRUE(glue->IsReady(true));
    EXPECT_EQ(errors, mode == engine::AdsMode::Fail
                          ? std::vector<std::string>{"TestSource AdDisplayFailed"}
                          : std::vector<std::string>{});
  }
}

TEST_F(AppLovinCompTest, DebugLinesAndTheAnalyticsStartFollowTheSettings) {
  game::MAXCustomSettings settings = game_test::TestAdSettings();
  settings.bShowDebug = true;
  {
    // The block ends this capture before the second run. The list is compared whole, so the order
    // counts too: the load starts before the glue reports itself initialised.
    engine::Log::Capture log;
    Start(settings);
    Application::StepSeconds(0.5f);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "[info] ad SDK: loading a rewarded ad for test-rewarded",
                               "[info] [Tambrel] AppLovin is initialized",
                               "[error] [Tambrel] Error in initializing Analytics! It doesn't "
                               "exist on Scene!",
                               "[info] OnRewardedAdLoadedEvent invoked"}));
    EXPECT_TRUE(sdk->GetComponent<AppLovinComp>()->bInitialized());
  }
  Application::Shutdown();
  // The facade must be in the scene before the SDK comes up, as it is started at that moment; the
  // run above shows the error logged when it is absent.
  auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<game::AnalyticsManager>();
  Start();
  Application::StepSeconds(0.5f);
  EXPECT_TRUE(analytics->bInitialized());
}

}  // namespace

/*
 * Tests the simulated ad network directly, without the ads manager: what its loads yield, when it
 * starts and how its random state is seeded, saved and restored. The network is a component, and
 * the tests call Configure first, then SetSdkKey and InitializeSdk, and step past the
 * initialisation delay before loading. LoadResults runs that path for a number of loads and
 * returns them as text, so whole runs can be compared. The statistical checks use fixed seeds and
 * therefore give the same counts on each run.
 */
#include "game/services/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "game/ad_stand_in.h"

namespace {

using engine::Application;
using game::SdkAdInfo;
using game::SdkErrorInfo;
using game::SimulatedAdNetwork;

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::Shutdown(); }
  void TearDown() override { Application::Shutdown(); }

  // Display fails at once, so every filled load is used up and the next one starts.
  static std::vector<std::string> LoadResults(const game::AdNetworkSettings& settings, int loads) {
    // Removes the network of an earlier call, so two runs in one test start equal and can be
    // compared.
    Application::Shutdown();
    auto* sdk = engine::GameObject::Create("Sdk")->AddComponent<SimulatedAdNetwork>();
    sdk->Configure(settings, engine::AdsMode::Fail);
    sdk->SetSdkKey("key");
    sdk->InitializeSdk();
    Application::StepSeconds(settings.initDelay + 0.1f);
    std::vector<std::string> results;
    game::AdFormatEvents& events = sdk->Rewarded();
    auto loaded = events.OnAdLoadedEvent.Subscribe([&](const std::string&, const SdkAdInfo& ad) {
      // The latency comes last in both formats, so a caller can split it off at the last space.
      results.push_back(fmt::format("{} {} {} {} {}", ad.NetworkName, ad.AdUnitIdentifier,
                                    ad.AdFormat, ad.Revenue, ad.Waterfall.LatencyMillis));
    });
    auto failed =
        events.OnAdLoadFailedEvent.Subscribe([&](const std::string&, const SdkErrorInfo& error) {
          results.push_back(fmt::format("{} {}", SdkErrorInfo::NameOf(error.Code),
                                        error.Waterfall.LatencyMillis));
        });
    for (int i = 0; i < loads; ++i) {
      sdk->LoadRewardedAd(game_test::kTestRewardedUnit);
      // Waiting out the longest latency guarantees that the load has answered before the show,
      // whichever latency was drawn.
      Application::StepSeconds(settings.loadLatencyMax + 0.1f);
      sdk->ShowRewardedAd(game_test::kTestRewardedUnit);
    }
    return results;
  }
};

TEST_F(SimulatedAdNetworkTest, LoadsFollowTheSettingsAndRepeatForTheSameSeed) {
  game::AdNetworkSettings settings = game_test::TestNetwork(0, 0, 1);
  settings.loadLatencyMin = 0.5f;
  settings.loadLatencyMax = 2.0f;
  settings.failedLoadShare = 0.3f;
  // The last number is a source's weight in the draw: 3 to 1 gives Paying about three quarters of
  // the filled loads.
  settings.sources = {{"Paying", 0.0125f, 3}, {"House", 0, 1}};
  const std::vector<std::string> first = LoadResults(settings, 40);
  ASSERT_EQ(first.size(), 40u);
  EXPECT_EQ(LoadResults(settings, 40), first);

  std::set<std::string> kinds;
  int failures = 0;
  for (const std::string& result : first) {
    // For example "NoFill 812" splits into the kind "NoFill" and the latency 812.
    const std::string kind = result.substr(0, result.rfind(' '));
    const long latency = std::stol(result.substr(result.rfind(' ') + 1));
    EXPECT_GE(latency, 500) << result;
    EXPECT_LE(latency, 2000) << result;
    kinds.insert(kind);
    failures += kind == "NoFill";
  }
  // The exact set shows that both sources were drawn at least once and that nothing else was
  // reported.
  EXPECT_EQ(kinds, (std::set<std::string>{"NoFill", "Paying test-rewarded REWARDED 0.0125",
                                          "House test-rewarded REWARDED 0"}));
  // A failed share of 0.3 over 40 loads means about 12; the bounds accept 5 to 19.
  EXPECT_GT(failures, 4);
  EXPECT_LT(failures, 20);

  settings.seed = 99;
  EXPECT_NE(LoadResults(settings, 40), first);
}

TEST_F(SimulatedAdNetworkTest, AnUnknownUnitOrNoSourceNeverFills) {
  game::AdNetworkSettings settings = game_test::TestNetwork(0, 0.2f, 1);
  // The unit LoadResults asks for is not in this list, so the error names the unit and differs
  // from the plain NoFill of an empty source list. Both still take the full 0.2 s, reported as 200
  // ms.
  settings.adUnits = {"another-unit"};
  EXPECT_EQ(LoadResults(settings, 2), std::vector<std::string>(2, "InvalidAdUnitId 200"));
  settings = game_test::TestNetwork(0, 0.2f, 1);
  settings.sources.clear();
  EXPECT_EQ(LoadResults(settings, 2), std::vector<std::string>(2, "NoFill 200"));
}

TEST_F(SimulatedAdNetworkTest, NoSdkKeyNoStart) {
  auto* sdk = engine::GameObject::Create("Sdk")->AddComponent<SimulatedAdNetwork>();
  sdk->Configure(game_test::TestNetwork(0, 0.2f, 1), engine::AdsMode::Fill);
  int started = 0;
  auto subscription = sdk->OnSdkInitializedEvent().Subscribe([&started] { ++started; });
  // Without a key this has no effect, and it does not block the later start once the key is set.
  sdk->InitializeSdk();
  Application::StepSeconds(1);
  EXPECT_EQ(started, 0);
  sdk->SetSdkKey("key");
  sdk->InitializeSdk();
  // A second call while the first is under way must not raise the event twice.
  sdk->InitializeSdk();
  Application::StepSeconds(1);
  EXPECT_EQ(started, 1);
}

// Each launch makes a single load and passes its random state to the next, so the 400 first loads
// together behave like one long sequence of draws.
TEST_F(SimulatedAdNetworkTest, CarriedAcrossLaunchesTheFirstLoadsMatchTheSettings) {
  game::AdNetworkSettings settings = game_test::TestNetwork(0, 0, 1);
  settings.failedLoadShare = 0.15f;
  settings.sources = {{"Heavy", 0.01f, 6}, {"Light", 0.01f, 4}};
  std::string state;
  int failed = 0;
  int heavy = 0;
  constexpr int kLaunches = 400;
  for (int launch = 0; launch < kLaunches; ++launch) {
    Application::Shutdown();
    auto* sdk = engine::GameObject::Create("Sdk")->AddComponent<SimulatedAdNetwork>();
    sdk->Configure(settings, engine::AdsMode::Fill, {}, state);
    std::string told;
    // Keeps the last state the network reported, to be compared with State() once the load is
    // over.
    sdk->onStateChanged = [&told](const std::string& now) { told = now; };
    sdk->SetSdkKey("key");
    sdk->InitializeSdk();
    Application::StepSeconds(settings.initDelay + 0.1f);
    std::string first;
    auto loaded = sdk->Rewarded().OnAdLoadedEvent.Subscribe(
        [&](const std::string&, const SdkAdInfo& ad) { first = ad.NetworkName; });
    auto failedLoad = sdk->Rewarded().OnAdLoadFailedEvent.Subscribe(
        [&](const std::string&, const SdkErrorInfo&) { first = "failed"; });
    sdk->LoadRewardedAd(game_test::kTestRewardedUnit);
    Application::StepSeconds(settings.loadLatencyMax + 0.1f);
    ASSERT_EQ(told, sdk->State()) << "the state is handed on after the draws";
    failed += first == "failed";
    heavy += first == "Heavy";
    // Read before the next round shuts the application down and destroys the network.
    state = sdk->State();
  }
  // Restarted from the seed, every launch's first load would come out the same.
  EXPECT_NEAR(failed, 0.15 * kLaunches, 25);
  // With 0.15 of 400 launches failing, about 60, some 340 loads are filled, and the weights 6 to 4
  // give Heavy about 204 of them.
  EXPECT_NEAR(heavy, 0.6 * (kLaunches - failed), 35);
}

TEST(SimulatedAdNetworkStart, TheRunsSeedWithoutAWindowElseEntropy) {
  game::AdNetworkSettings settings;
  settings.seed = 7;
  using game::SimulatedAdNetwork;
  // With false and no third argument the configured seed is used as it is. A third argument
  // changes the seed repeatably, and with true even equal arguments give different seeds.
  EXPECT_EQ(SimulatedAdNetwork::StartSeed(settings, false, std::nullopt), 7u);
  EXPECT_EQ(SimulatedAdNetwork::StartSeed(settings, false, 5),
            SimulatedAdNetwork::StartSeed(settings, false, 5));
  EXPECT_NE(SimulatedAdNetwork::StartSeed(settings, false, 5),
            SimulatedAdNetwork::StartSeed(settings, false, 6));
  EXPECT_NE(SimulatedAdNetwork::StartSeed(settings, true, 5),
            SimulatedAdNetwork::StartSeed(settings, true, 5));
}

TEST_F(SimulatedAdNetworkTest, ASavedStateThatDoesNotReadStartsFromTheSeed) {
  auto* sdk = engine::GameObject::Create("Sdk")->AddComponent<SimulatedAdNetwork>();
  sdk->Configure(game_test::TestNetwork(0, 0.2f, 1), engine::AdsMode::Fill, {}, "not a state");
  // A network configured with the same settings and no saved state serves as the reference, so the
  // test need not know what a state looks like.
  auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<SimulatedAdNetwork>();
  fresh->Configure(game_test::TestNetwork(0, 0.2f, 1), engine::AdsMode::Fill);
  EXPECT_EQ(sdk->State(), fresh->State());
}

}  // namespace

/*
 * Drives AdsManager's static calls against a simulated network with known delays, so the seconds
 * stepped decide which stage an ad has reached. Start builds the network and the asker, Show
 * requests a rewarded ad and collects the callback's answer in outcomes, and PressClose ends a
 * running ad early. A test that wants an ad on screen calls Start, steps past the 0.5 s
 * initialisation and the 1 s load, and then calls Show. The application is shut down before and
 * after each test, because the manager is reached through static state.
 */
#include "game/services/ads_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/ad_stand_in.h"
#include "game/services/ad_info.h"
#include "game/services/simulated_ad_network.h"

namespace {

using game::AdsManager;
using Result = AdsManager::EResultCode;

class AdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  void TearDown() override { engine::Application::Shutdown(); }

  void Start(engine::AdsMode mode) {
    network = game_test::CreateAds(game_test::TestNetwork(0.5f, 1.0f, 5.0f), mode);
    asker = engine::GameObject::Create("Asker");
  }
  // The callback appends to outcomes instead of setting a flag, so a second call for the same
  // request would show up as an extra element.
  Result Show() {
    return AdsManager::ShowRewarded(
        asker, [this](bool r) { outcomes.push_back(r); }, "Test");
  }
  // Needs an ad on screen: the button is looked up by name and used without a null check.
  static void PressClose() {
    auto* close = engine::GameObject::Find("AdCloseButton")->GetComponent<engine::Button>();
    close->onClick.Invoke();
  }

  game::SimulatedAdNetwork* network = nullptr;
  engine::GameObject* asker = nullptr;
  std::vector<bool> outcomes;
};

TEST_F(AdsManagerTest, ReadyOnceTheNetworkHasInitialisedAndLoadsAnAdAfterwards) {
  Start(engine::AdsMode::Fill);
  EXPECT_FALSE(AdsManager::Ready());
  // Initialisation takes 0.5 s, so 0.6 s is past it but well short of the 1 s load that follows.
  engine::Application::StepSeconds(0.6f);
  EXPECT_TRUE(AdsManager::Ready());
  EXPECT_FALSE(AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED));
  engine::Application::StepSeconds(1.1f);
  EXPECT_TRUE(AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED));
  EXPECT_FALSE(AdsManager::HasLoadedAd(AdsManager::EAdType::INTER));
}

TEST_F(AdsManagerTest, WatchedToTheEndRewardsExactlyOnceAndLoadsTheNextAd) {
  Start(engine::AdsMode::Fill);
  engine::Application::StepSeconds(2);
  ASSERT_EQ(Show(), Result::OK);
  EXPECT_NE(engine::GameObject::Find("AdOverlay"), nullptr);
  // Real time: the ad runs on while the game is paused.
  engine::Time::SetTimeScale(0);
  // The ad lasts 5 s. The time scale is 0 here, so an ad timed by game time would never end and
  // outcomes would stay empty.
  engine::Application::StepSeconds(5.1f);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(engine::GameObject::Find("AdOverlay"), nullptr);
  engine::Application::StepSeconds(1.1f);
  EXPECT_TRUE(AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED));
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AdsManagerTest, NoCallbackWhenTheAskerIsGone) {
  Start(engine::AdsMode::Fill);
  engine::Application::StepSeconds(2);
  ASSERT_EQ(Show(), Result::OK);
  // The asker goes while its ad is still running; the 6 s that follow outlast the 5 s ad, so its
  // end is reached with nobody left to tell.
  engine::GameObject::Destroy(asker);
  engine::Application::StepSeconds(6);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsManagerTest, WithoutTheFacadeShowIsAnError) {
  // Start is not called, so no manager exists and the static calls have to answer by themselves.
  EXPECT_FALSE(AdsManager::Ready());
  EXPECT_FALSE(AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED));
  EXPECT_EQ(AdsManager::ShowRewarded(
                nullptr, [](bool) {}, "Test"),
            Result::ERROR);
}

// Every way a request can go: what Show answers, what the asker is called back with (once at
// most) and the notifications analytics counts.
TEST_F(AdsManagerTest, EachRequestAnswersCallsBackAndRaisesTheNotificationsAnalyticsCounts) {
  struct Case {
    const char* name;
    engine::AdsMode mode;
    // Presses the close button right after Show, long before the 5 s are up.
    bool closeEarly;
    Result shown;
    std::vector<bool> outcomes;
    std::vector<std::string> notifications;
  };
  const Case cases[] = {
      {"watched",
       engine::AdsMode::Fill,
       false,
       Result::OK,
       {true},
       {"available Test", "started Test", "watched Test watched"}},
      {"closed early",
       engine::AdsMode::Fill,
       true,
       Result::OK,
       {false},
       {"available Test", "started Test", "watched Test canceled"}},
      {"display failed",
       engine::AdsMode::Fail,
       false,
       Result::OK,
       {false},
       // Started is the ad on screen, which a failed display never was.
       {"available Test", "error Test TestSource AdDisplayFailed"}},
      {"no ad loaded",
       engine::AdsMode::None,
       false,
       Result::NOT_LOADED,
       {},
       {"not loaded Test not_loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each case tears down the previous network and
    // empties outcomes itself.
    engine::Application::Shutdown();
    outcomes.clear();
    Start(c.mode);
    AdsManager* ads = AdsManager::Instance();
    std::vector<std::string> seen;
    // Builds a subscriber that writes "what placement", and adds the availability for watched and
    // not loaded, as in "watched Test canceled".
    auto note = [&seen](const char* what) {
      return [&seen, what](const game::AdInfo& ad) {
        seen.push_back(std::string(what) + " " + ad.Placement +
                       (std::string(what) == "watched" || std::string(what) == "not loaded"
                            ? " " + ad.Availability
                            : ""));
      };
    };
    // Subscribed before Show, which raises the first notifications. The array is declared after
    // seen and so is destroyed before it, while the subscribers still hold a reference to it.
    engine::Subscription subscriptions[] = {
        ads->OnAdAvailable().Subscribe(note("available")),
        ads->OnAdStarted().Subscribe(note("started")),
        ads->OnAdWatched().Subscribe(note("watched")),
        ads->OnAdNotLoaded().Subscribe(note("not loaded")),
        ads->OnAdError().Subscribe([&seen](const game::SdkAdInfo* ad,
                                           const game::SdkErrorInfo* error,
                                           const game::AdInfo& request) {
          seen.push_back("error " + request.Placement + " " + ad->NetworkName + " " +
                         game::SdkErrorInfo::NameOf(error->Code));
        })};
    engine::Application::StepSeconds(2);
    EXPECT_EQ(Show(), c.shown);
    if (c.closeEarly) PressClose();
    // Longer than the 5 s ad, so a watched ad ends by itself and a second callback after an early
    // close would be caught.
    engine::Application::StepSeconds(6);
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(seen, c.notifications);
  }
}

}  // namespace

/*
 * Checks that FirebaseComp turns ad revenue callbacks into ad_impression lines in
 * ads_events.jsonl. SetUp prepares the ad network, StartAndPay adds the component and raises the
 * revenue events, and Lines reads the file back. The component has to start before the events are
 * raised, since it reports what it hears from the network.
 */
#include "game/services/firebase_comp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/ad_stand_in.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/temp_data_folder.h"

namespace {

using engine::Application;
using game::FirebaseComp;
using game::SdkAdInfo;

class FirebaseCompTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Shutdown();
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    // The flag is static and would otherwise keep the value an earlier test left in it.
    FirebaseComp::bInitialized = false;
    sdk = game_test::CreateAds(game_test::TestNetwork(0, 0.1f, 1), engine::AdsMode::Fill);
    engine::Log::Capture quiet;
    Application::StepFrames(2);
  }
  void TearDown() override { Application::Shutdown(); }

  void StartAndPay(const std::vector<double>& revenues) {
    engine::GameObject::Create("Analytics")->AddComponent<FirebaseComp>();
    // One frame lets the component start before the first payment.
    Application::StepFrames(1);
    for (double revenue : revenues) {
      const SdkAdInfo ad{"unit-1", "REWARDED", "Bidder", revenue, {}};
      // The event is raised directly, with no ad loaded or shown, so the revenue is exactly the
      // test's number.
      sdk->Rewarded().OnAdRevenuePaidEvent.Invoke(ad.AdUnitIdentifier, ad);
    }
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(folder.Path() / "ads_events.jsonl");
    // The time differs on every run, so the line is cut where the utc field begins. The record's
    // closing brace goes with it, which is why the expected text ends with the brace of params.
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(0, line.find(",\"utc\"")));
    return lines;
  }

  game_test::TempDataFolder folder;
  game::SimulatedAdNetwork* sdk = nullptr;
};

TEST_F(FirebaseCompTest, OnlyPaidImpressionsAreReportedWithTheirSixParametersInOrder) {
  engine::Log::Capture log;
  // The payment of 0 leaves no trace in the file or the log; 0.0125 gives one line in both.
  StartAndPay({0, 0.0125});
  EXPECT_TRUE(FirebaseComp::bInitialized);
  EXPECT_EQ(Lines(), std::vector<std::string>{
                         R"({"event":"ad_impression","params":{"ad_platform":"AppLovin",)"
                         R"("ad_source":"Bidder","ad_unit_name":"unit-1","ad_format":"REWARDED",)"
                         R"("value":0.0125,"currency":"USD"})"});
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "[info] Analytics exist",
                "[info] Revenue logged [AdInfo adUnitIdentifier: unit-1, adFormat: REWARDED, "
                "networkName: Bidder, revenue: 0.0125]"}));
}

TEST_F(FirebaseCompTest, AnUnwritableFileFailsTheDependencyCheckAndTheGameGoesOn) {
  // A directory with the file's name makes it impossible to open for writing. It must be there
  // before the component starts and checks.
  std::filesystem::create_directory(folder.Path() / "ads_events.jsonl");
  engine::Log::Capture log;
  StartAndPay({0.0125});
  EXPECT_FALSE(FirebaseComp::bInitialized);
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"[error] Could not resolve all Firebase dependencies: "
                                     "unavailable_other"});
}

}  // namespace

/*
 * Sends events through the analytics facade and reads back the JSON lines that its sinks write to
 * a temporary data folder. Ads run on a simulated network and the ad glue starts the facade, so
 * the facade has to exist before the ads are created, and time has to pass before it is
 * initialised. Tests without that setup check what is logged when the facade or its sinks are
 * absent. The clock is frozen, which makes whole lines comparable as text.
 */
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game_object.h"
#include "game/ad_stand_in.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/services/app_metrica_comp.h"
#include "game/services/apps_flyer_comp.h"
#include "game/services/firebase_comp.h"
#include "game/temp_data_folder.h"

namespace {

using engine::Application;
using game::AdsManager;
using game::AnalyticsManager;
using json = nlohmann::ordered_json;

// The folder is a member and so exists before SetUp reloads the preferences. Each test gets its
// own, and it survives an Application::Shutdown within the test.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Shutdown();
    engine::Preferences::Reload();
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                       std::chrono::hours{9});
    // Stepping the application does not move a frozen clock, so events sent seconds apart carry
    // the same utc.
    engine::Clock::Freeze();
  }
  void TearDown() override {
    Application::Shutdown();
    engine::Clock::Reset();
  }

  // The facade with all three sinks, started by the ad glue once the ad SDK is up.
  void CreateAnalyticsAndAds() {
    auto* object = engine::GameObject::Create("AnalyticsManager");
    object->AddComponent<AnalyticsManager>();
    object->AddComponent<game::AppMetricaComp>();
    object->AddComponent<game::FirebaseComp>();
    object->AddComponent<game::AppsFlyerComp>();
    // The network is initialised at 0.2 s and the ad loaded at 0.7 s, so after the 1 s step an ad
    // is ready to show.
    game_test::CreateAds(game_test::TestNetwork(0.2f, 0.5f, 2), engine::AdsMode::Fill);
    Application::StepSeconds(1);
  }
  // Reads the file anew on each call, one object per line. A missing file gives an empty list,
  // while a line that is not JSON throws and fails the test.
  std::vector<json> Lines(const char* file) const {
    std::vector<json> lines;
    std::ifstream in(folder.Path() / file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
  std::vector<std::string> EventNames(const char* file) const {
    std::vector<std::string> names;
    for (const json& line : Lines(file))
      if (line.contains("event")) names.push_back(line["event"]);
    return names;
  }

  game_test::TempDataFolder folder;
};

TEST_F(AnalyticsManagerTest, EventsBecomeOneJsonLineEachInParameterOrder) {
  CreateAnalyticsAndAds();
  ASSERT_TRUE(AnalyticsManager::Instance()->bInitialized());
  AnalyticsManager::CustomEvent("battle-end",
                                {{"level", 2}, {"result", std::string("win")}, {"time", 12.5f}});
  AnalyticsManager::CustomEvent("rate_us");

  // Read as raw text and not through Lines, since key order and number format are part of what is
  // checked.
  std::ifstream in(folder.Path() / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The session the SDK opened on activation and the first ad's load come first.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"({"event":"session_start","params":{},"utc":"2026-12-23T09:00:00Z"})");
  EXPECT_EQ(json::parse(lines[1])["event"], "on_ad_loaded");
  EXPECT_EQ(lines[2], R"({"event":"battle-end","params":{"level":2,"result":"win","time":12.5},)"
                      R"("utc":"2026-12-23T09:00:00Z"})");
  // An event sent without parameters still writes params, as an empty object.
  EXPECT_EQ(json::parse(lines[3])["params"], json::object());
}

TEST_F(AnalyticsManagerTest, WithoutTheFacadeAnEventIsOnlyLogged) {
  engine::Log::Capture log;
  AnalyticsManager::CustomEvent("play-time", {{"play-time", 60.0f}});
  EXPECT_TRUE(log.Contains("[error] [Tambrel] Analytics Manager doesn't exist!"));
  EXPECT_FALSE(std::ifstream(folder.Path() / "analytics.jsonl").good());
}

TEST_F(AnalyticsManagerTest, InitRunsOnceAndNamesEveryMissingSink) {
  auto* manager = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  // Opened after the component is added, so the list compared below begins with Init; comparing it
  // whole also catches a line too many.
  engine::Log::Capture log;
  manager->Init();
  AnalyticsManager::CustomEvent("play-time");
  manager->Init();
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "[error] [Tambrel] AppMetrica is NOT INITIALIZED!",
                "[error] [Tambrel] AppsFlyer is NOT INITIALIZED!",
                "[error] [Tambrel] AppMetrica was not initialized!",
                "[error] [Tambrel] Analytics is trying to initialize for the second time. Check "
                "if there is a logic error!"}));
}

TEST_F(AnalyticsManagerTest, ASecondFacadeIsRefusedWithAnError) {
  engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  engine::Log::Capture log;
  auto* second = engine::GameObject::Create("Analytics2")->AddComponent<AnalyticsManager>();
  EXPECT_TRUE(log.Contains("[error] Already have Analytics on scene!"));
  EXPECT_NE(AnalyticsManager::Instance(), second);
}

TEST_F(AnalyticsManagerTest, AWatchedAdReachesAllThreeServices) {
  CreateAnalyticsAndAds();
  auto* asker = engine::GameObject::Create("Asker");
  ASSERT_EQ(AdsManager::ShowRewarded(
                asker, [](bool) {}, "DoubleCoins"),
            AdsManager::EResultCode::OK);
  // The ad ends after 2 s and the next one loads 0.5 s later, which accounts for the second
  // on_ad_loaded at the end of the list.
  Application::StepSeconds(3);

  const std::vector<json> analytics = Lines("analytics.jsonl");
  std::vector<json> watched;
  for (const json& line : analytics)
    if (line.value("event", "") == "video_ads_watch") watched.push_back(line["params"]);
  ASSERT_EQ(watched.size(), 1u);
  // The ordered JSON type keeps the keys as written, so comparing the dump checks their order too.
  EXPECT_EQ(
      watched[0].dump(),
      R"({"ad_type":"rewarded","placement":"DoubleCoins","connection":1,"result":"watched"})");
  EXPECT_EQ(EventNames("analytics.jsonl"),
            (std::vector<std::string>{"session_start", "on_ad_loaded", "video_ads_available",
                                      "video_ads_started", "ad_revenue", "video_ads_watch",
                                      "on_ad_loaded"}));
  // Index 4 is the ad_revenue entry of the list above.
  EXPECT_EQ(analytics.at(4)["params"].dump(), R"({"amount":0.01,"currency":"USD"})");

  const std::vector<json> impressions = Lines("ads_events.jsonl");
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0]["params"].dump(),
            R"({"ad_platform":"AppLovin","ad_source":"TestSource","ad_unit_name":"test-rewarded",)"
            R"("ad_format":"REWARDED","value":0.01,"currency":"USD"})");
  EXPECT_EQ(EventNames("attribution.jsonl"),
            (std::vector<std::string>{"af_install", "af_ad_revenue"}));
  EXPECT_EQ(Lines("attribution.jsonl")[1]["params"]["placement"], "DoubleCoins");
}

TEST_F(AnalyticsManagerTest, TheFirstBattleAndTheInstallAreAttributedOnce) {
  CreateAnalyticsAndAds();
  // The count of 1 marks the first battle; the event with a count of 2 must add no attribution
  // line.
  AnalyticsManager::CustomEvent("battle-end", {{"battle-count", 1}});
  AnalyticsManager::CustomEvent("battle-end", {{"battle-count", 2}});
  // A later run on the same installation.
  Application::Shutdown();
  // The folder is the same, so the lines of the first run are still there and the second run must
  // not append another af_install.
  CreateAnalyticsAndAds();
  EXPECT_EQ(EventNames("attribution.jsonl"),
            (std::vector<std::string>{"af_install", "af_first_battle"}));
}

}  // namespace

/*
 * Sends events through an AppMetricaComp and compares what lands in analytics.jsonl, and in the
 * log, with exact text. The fixture restarts the application, loads the game config and
 * initialises a component; the tests call it and then read the file back through Sent. The JSON
 * type keeps keys in the order they were written, so comparing dumps checks the parameter order
 * too. The latency buckets come from a static function and are tested without the fixture.
 */
#include "game/services/app_metrica_comp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/core/game_config.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/services/ad_info.h"
#include "game/services/sdk_error_info.h"
#include "game/temp_data_folder.h"

namespace {

using game::AppMetricaComp;
using json = nlohmann::ordered_json;

class AppMetricaCompTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    // An empty result means the config loaded. If this assertion fails, gtest skips the test body,
    // so metrica is not used while it is still null.
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    metrica = engine::GameObject::Create("Analytics")->AddComponent<AppMetricaComp>();
    metrica->Init();
  }
  void TearDown() override { engine::Application::Shutdown(); }

  // The parameters of every event line, in order.
  std::vector<json> Sent() const {
    std::vector<json> sent;
    // The file is read from its start on every call. If it does not exist, the loop never runs and
    // the result is empty.
    std::ifstream in(folder.Path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      json record = json::parse(line);
      // Session starts are dropped, so the expected lists hold just what a test sent itself. Other
      // records shrink to one object keyed by the event name, such as {"rate_us":{}}.
      if (record["event"] != "session_start")
        sent.push_back(json{{record["event"], record["params"]}});
    }
    return sent;
  }

  // As a member, the folder exists before SetUp runs and outlives TearDown, so the component has
  // its data folder until the application has shut down.
  game_test::TempDataFolder folder;
  AppMetricaComp* metrica = nullptr;
};

TEST(AppMetricaLatency, LoadTimesFallIntoTheirBuckets) {
  // The cases sit on both sides of the bucket edges, and the labels alone do not give those edges:
  // 5999 ms still counts as 1-5 and 6000 is the first listed value of 5-10, while 120000 is
  // already in 120-180 and 180000 in >180.
  const std::pair<long, const char*> cases[] = {
      {0, "<1"},           {999, "<1"},      {1000, "1-5"},      {5500, "1-5"},
      {5999, "1-5"},       {6000, "5-10"},   {14999, "10-15"},   {29999, "25-30"},
      {59999, "50-60"},    {89999, "60-90"}, {119999, "90-120"}, {120000, "120-180"},
      {179999, "120-180"}, {180000, ">180"}, {10000000, ">180"}};
  for (const auto& [millis, bucket] : cases)
    EXPECT_EQ(AppMetricaComp::GetLatencyRange(millis), bucket) << millis;
}

TEST_F(AppMetricaCompTest, AnEventWithoutParametersSendsAnEmptyObjectAndLogsAnEmptyTail) {
  metrica->bLogEventsOnDevice = true;
  // Capturing starts after SetUp, which keeps start-up messages out of the exact comparison below.
  engine::Log::Capture log;
  metrica->SendCustomEvent("rate_us", {}, false);
  // In the log every parameter brings its own leading line break, so an empty list leaves nothing
  // after "params: ".
  metrica->SendCustomEvent("battle-end", {{"battle-count", 3}, {"mode", std::string("Zombie")}},
                           true);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "[info] Event: rate_us and params: ",
                "[info] Event: battle-end and params: \nbattle-count: 3\nmode: Zombie"}));
  EXPECT_EQ(json(Sent()).dump(),
            R"([{"rate_us":{}},{"battle-end":{"battle-count":3,"mode":"Zombie"}}])");
}

TEST_F(AppMetricaCompTest, AnAdErrorNamesWhatItKnowsAndNullForWhatItDoesNot) {
  game::SdkErrorInfo error;
  error.Code = game::SdkErrorInfo::ErrorCode::AdDisplayFailed;
  error.Message = "The ad could not be shown";
  // An empty network name is reported as "unknown", the same as a null ad. Missing error details
  // become the text "NULL", not a JSON null.
  const game::SdkAdInfo unnamed{"unit", "REWARDED", "", 0, {}};
  metrica->VideoAdError(nullptr, nullptr, "DoubleCoins");
  metrica->VideoAdError(&unnamed, &error, "FoodBoost");
  EXPECT_EQ(
      json(Sent()).dump(),
      R"([{"ad_display_error":{"network":"unknown","error_message":"NULL",)"
      R"("error_code":"NULL","ad_load_failure_info":"NULL","placement":"DoubleCoins"}},)"
      R"({"ad_display_error":{"network":"unknown","error_message":"The ad could not be shown",)"
      R"("error_code":"AdDisplayFailed","ad_load_failure_info":"NULL","placement":"FoodBoost"}}])");
}

TEST_F(AppMetricaCompTest, AdNotificationsCarryTheRequestsAttributes) {
  using Type = game::AdsManager::EAdType;
  // The ad type is sent as a word, INTER becoming "interstitial", and the connection flag as 1 or
  // 0.
  metrica->VideoAdAvailable(game::AdInfo("FreeCrystals", Type::REWARDED, true, "available"));
  metrica->VideoAdWatched(game::AdInfo("FreeCrystals", Type::BANNER, false, "canceled"));
  metrica->VideoAdStarted(game::AdInfo("x", Type::INTER, true, "available"));
  EXPECT_EQ(json(Sent()).dump(),
            R"([{"video_ads_available":{"ad_type":"rewarded","placement":"FreeCrystals",)"
            R"("connection":1,"result":"available"}},)"
            R"({"video_ads_watch":{"ad_type":"banner","placement":"FreeCrystals",)"
            R"("connection":0,"result":"canceled"}},)"
            R"({"video_ads_started":{"ad_type":"interstitial","placement":"x",)"
            R"("connection":1,"result":"available"}}])");
}

TEST_F(AppMetricaCompTest, WithoutAnApiKeyNothingIsSent) {
  game::CurrentConfig().services.ads.appmetricaKey.clear();
  engine::Log::Capture log;
  // Init has already run with the loaded key, so activation is repeated to meet the cleared one.
  AppMetricaComp::Activate();
  metrica->SendCustomEvent("rate_us", {}, false);
  EXPECT_TRUE(log.Contains("[error] [Tambrel] AppMetrica cannot activate without an API key"));
  EXPECT_TRUE(
      log.Contains("[error] [Tambrel] AppMetrica is not activated, event dropped: rate_us"));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/services/local_analytics_sink.h"
#include "game/temp_data_folder.h"

namespace {

using game::AnalyticsManager;

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  void TearDown() override {
    engine::Application::Shutdown();
    engine::Clock::Reset();
  }
  game_test::TempDataFolder folder;
};

TEST_F(AnalyticsManagerTest, EventsBecomeOneJsonLineEachInParameterOrder) {
  engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                     std::chrono::hours{9});
  engine::Clock::Freeze();
  auto* manager = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  manager->SetSink(std::make_unique<game::LocalAnalyticsSink>("analytics.jsonl"));
  AnalyticsManager::CustomEvent("battle-end",
                                {{"level", 2}, {"result", std::string("win")}, {"time", 12.5f}});
  AnalyticsManager::CustomEvent("rate_us");

  std::ifstream in(folder.Path() / "analytics.jsonl");
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_FALSE(std::getline(in, extra));
  EXPECT_EQ(first, R"({"event":"battle-end","params":{"level":2,"result":"win","time":12.5},)"
                   R"("utc":"2026-12-23T09:00:00Z"})");
  EXPECT_EQ(nlohmann::json::parse(second)["params"], nlohmann::json::object());
}

TEST_F(AnalyticsManagerTest, WithoutTheFacadeAnEventIsOnlyLogged) {
  engine::Log::Capture log;
  AnalyticsManager::CustomEvent("play-time", {{"play-time", 60.0f}});
  EXPECT_TRUE(log.Contains("play-time"));
  EXPECT_FALSE(std::ifstream(folder.Path() / "analytics.jsonl").good());
}

}  // namespace

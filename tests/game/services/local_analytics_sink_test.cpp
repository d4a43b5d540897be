#include "game/services/local_analytics_sink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "game/temp_data_folder.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LocalAnalyticsSink, AppendsOneLinePerRecordInOrderWithItsParametersAndTheUtcSecond) {
  game_test::TempDataFolder folder;
  using namespace std::chrono;
  engine::Clock::Set(sys_days{year{2026} / 12 / 23} + hours{10} + seconds{5} + milliseconds{700});
  engine::Clock::Freeze();
  game::LocalAnalyticsSink sink("analytics.jsonl");
  engine::Log::Capture log;
  EXPECT_TRUE(sink.Writable());
  sink.StartSession();
  sink.Send("win-battle", {{"battle-count", 3}});
  sink.SendRevenue(0.25, "USD");
  // Anything but an object is no parameter list.
  sink.Send("odd", nlohmann::ordered_json::array({1}));
  EXPECT_EQ(
      Lines(folder.Path() / "analytics.jsonl"),
      (std::vector<std::string>{
          R"({"event":"session_start","params":{},"utc":"2026-12-23T10:00:05Z"})",
          R"({"event":"win-battle","params":{"battle-count":3},"utc":"2026-12-23T10:00:05Z"})",
          R"({"event":"ad_revenue","params":{"amount":0.25,"currency":"USD"},"utc":"2026-12-23T10:00:05Z"})",
          R"({"event":"odd","params":{},"utc":"2026-12-23T10:00:05Z"})"}));
  EXPECT_TRUE(log.Lines().empty());
  engine::Clock::Reset();
}

TEST(LocalAnalyticsSink, AFileThatCannotBeWrittenLogsOneErrorUntilItCanAgain) {
  game_test::TempDataFolder folder;
  const std::filesystem::path path = folder.Path() / "analytics.jsonl";
  std::filesystem::create_directory(path);
  game::LocalAnalyticsSink sink("analytics.jsonl");
  engine::Log::Capture log;
  sink.Send("a", {});
  sink.SendRevenue(0.5, "USD");
  sink.Send("b", {});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].rfind("[error] analytics: cannot write analytics.jsonl: ", 0), 0u);

  std::filesystem::remove(path);
  sink.Send("c", {{"n", 1}});
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  sink.Send("d", {});
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace

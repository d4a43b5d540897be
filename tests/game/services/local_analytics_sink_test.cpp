/*
 * Checks the JSON-lines file that LocalAnalyticsSink writes: record format, error logging,
 * rotation and the folding of repeated failures. Each test gives the sink a file name inside a
 * temporary data folder and reads the file back, as raw text through Lines or parsed through
 * Records. Where time matters the engine clock is frozen and moved by hand, and it is reset at the
 * end because it is shared by the whole process.
 */
#include "game/services/local_analytics_sink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/platform/clock.h"

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "game/temp_data_folder.h"

namespace {

// A file that cannot be opened gives an empty list, so a missing file shows up as a failed
// comparison and not as an exception.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LocalAnalyticsSink, AppendsOneLinePerRecordInOrderWithItsParametersAndTheUtcSecond) {
  game_test::TempDataFolder folder;
  using namespace std::chrono;
  // The 700 ms must vanish from the records: the time is cut to the second, 10:00:05, and not
  // rounded up to 10:00:06.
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
  // A directory under the file's own name makes opening it for writing fail.
  std::filesystem::create_directory(path);
  game::LocalAnalyticsSink sink("analytics.jsonl");
  engine::Log::Capture log;
  sink.Send("a", {});
  sink.SendRevenue(0.5, "USD");
  sink.Send("b", {});
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind from position 0 is a prefix test; the system's reason after the colon is left open.
  EXPECT_EQ(log.Lines()[0].rfind("[error] analytics: cannot write analytics.jsonl: ", 0), 0u);

  std::filesystem::remove(path);
  // This write succeeds and so ends the first run of failures. Without it the failure of "d" would
  // belong to that run and stay unlogged.
  sink.Send("c", {{"n", 1}});
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  sink.Send("d", {});
  EXPECT_EQ(log.Lines().size(), 2u);
}

// Parsing throws on a line that is not complete JSON, so a record cut in two by rotation would
// fail the test.
std::vector<nlohmann::json> Records(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(LocalAnalyticsSink, RotatesAtItsBoundKeepingOneOldFile) {
  game_test::TempDataFolder folder;
  const std::filesystem::path path = folder.Path() / "analytics.jsonl";
  {
    game::LocalAnalyticsSink sink("analytics.jsonl", 1000);
    // A record takes a little over 60 bytes, so 100 of them come to about 6 kB and pass the
    // 1000-byte bound several times. The checks below allow 100 bytes more, room for one record
    // across the bound.
    for (int i = 0; i < 100; ++i) sink.Send("tick", {{"i", i}});
  }
  EXPECT_LE(std::filesystem::file_size(path), 1100u);
  EXPECT_LE(std::filesystem::file_size(folder.Path() / "analytics.jsonl.1"), 1100u);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics.jsonl.2"));
  EXPECT_EQ(Records(path).back()["params"]["i"], 99) << "the newest record is in the file";
}

TEST(LocalAnalyticsSink, RepeatedFailuresAreCountedInOneLineAMinute) {
  game_test::TempDataFolder folder;
  engine::Clock::Freeze();
  const nlohmann::ordered_json failure{{"latency", "<1s"}, {"ad_type", "rewarded"}};
  {
    game::LocalAnalyticsSink sink("analytics.jsonl");
    // A retry every 3 s for 3 minutes, and one other failure and an event in between.
    for (int i = 0; i < 60; ++i) {
      // The retries fall at 0, 3, ... 177 s. The one at 0 is written at once; those at 3 to 57 s
      // make 19, those at 60 to 117 s make 20 and those at 120 to 177 s another 20, 60 in all.
      sink.Send("on_ad_load_fail", failure);
      if (i == 10) sink.Send("ad_display_error", {{"placement", "FoodBoost"}});
      if (i == 11) sink.Send("buy-card", {{"cards-count", 1}});
      engine::Clock::Advance(std::chrono::seconds{3});
    }
    // The last minute's count goes out with the next record once that minute is over.
    engine::Clock::Advance(std::chrono::seconds{60});
    sink.Send("win-battle", {});
  }
  engine::Clock::Reset();
  std::vector<int> repeats;
  int others = 0;
  for (const nlohmann::json& line : Records(folder.Path() / "analytics.jsonl")) {
    if (line["event"] != "on_ad_load_fail") {
      // The display error, the card purchase and the final win: they get lines of their own and do
      // not break up the count of the load failures.
      ++others;
      continue;
    }
    EXPECT_EQ(line["params"], nlohmann::json::parse(failure.dump()));
    // A line without "repeats" stands for a single failure, so it counts as 1.
    repeats.push_back(line.value("repeats", 1));
  }
  EXPECT_EQ(others, 3);
  // The first at once, then one line a minute with the count.
  EXPECT_EQ(repeats, (std::vector<int>{1, 19, 20, 20}));
}

}  // namespace

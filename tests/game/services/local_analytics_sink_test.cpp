/*
 * Checks that LocalAnalyticsSink logs a failure to write once, not per event, and logs again only
 * after a write has succeeded in between.
 */
#include "game/services/local_analytics_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/log.h"
#include "game/temp_data_folder.h"

namespace {

TEST(LocalAnalyticsSink, AFileThatCannotBeWrittenLogsOneErrorUntilItCanAgain) {
  game_test::TempDataFolder folder;
  const std::filesystem::path path = folder.Path() / "analytics.jsonl";
  std::filesystem::create_directory(path);
  game::LocalAnalyticsSink sink("analytics.jsonl");
  engine::Log::Capture log;
  // Three sends fail in a row and share one message.
  sink.Send("a", {});
  sink.SendRevenue(0.5, "USD");
  sink.Send("b", {});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].rfind("[error] analytics: cannot write analytics.jsonl: ", 0), 0u);

  std::filesystem::remove(path);
  sink.Send("c", {{"n", 1}});
  // Sending "c" created the file, which must go before a directory can take its name again.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  sink.Send("d", {});
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace

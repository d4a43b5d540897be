/*
 * Checks how log lines look and where they go. Log::Capture collects lines from its construction
 * to its destruction and keeps them off stderr unless told to print them as well, so the braces
 * around a capture decide which lines it sees.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(LogTest, CaptureRecordsLinesInTheirPrintedForm) {
  Log::Capture capture;
  Log::Info("ready");
  Log::Error("disk full");
  Log::Info("loaded {} of {}", 3, 4);
  Log::Error("{} missing", "prefs.json");
  // A plain message is never read as a format, so braces from data survive.
  Log::Info(std::string("player {name}"));
  EXPECT_THAT(capture.Lines(),
              ElementsAre("[info] ready", "[error] disk full", "[info] loaded 3 of 4",
                          "[error] prefs.json missing", "[info] player {name}"));
}

TEST(LogTest, PrintsToStderrUnlessASilentCaptureIsAlive) {
  ::testing::internal::CaptureStderr();
  // No capture is alive here, so this line reaches stderr. The one logged under the silent capture
  // must be missing from the text compared at the end.
  Log::Info("plain");
  {
    Log::Capture silent;
    Log::Info("hidden");
  }
  {
    Log::Capture echoing(/*alsoPrint=*/true);
    Log::Error("shown");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] plain\n[error] shown\n");
}

TEST(LogTest, NestedCapturesSeeOnlyLinesLoggedWhileAlive) {
  // An inner capture does not take lines away from the outer one: "two" appears in both.
  Log::Capture outer;
  Log::Info("one");
  {
    Log::Capture inner;
    Log::Info("two");
    EXPECT_THAT(inner.Lines(), ElementsAre("[info] two"));
  }
  Log::Info("three");
  EXPECT_THAT(outer.Lines(), ElementsAre("[info] one", "[info] two", "[info] three"));
  EXPECT_TRUE(outer.Contains("thr"));
  EXPECT_FALSE(outer.Contains("four"));
}

}  // namespace
}  // namespace engine

/*
 * Checks that a UTC time is read in one exact form and that near misses give an empty result.
 */
#include "app/utc_text.h"

#include <gtest/gtest.h>

#include "engine/platform/date_time.h"

namespace app {
namespace {

TEST(ParseUtc, ReadsTheZuluFormToTheSecond) {
  const auto parsed = ParseUtc("2026-12-23T10:05:09Z");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(engine::DateTime::FromUtc(*parsed), (engine::DateTime{2026, 12, 23, 10, 5, 9}));
  // 2024 is a leap year, so this date exists; the same day in 2025 is refused below.
  EXPECT_TRUE(ParseUtc("2024-02-29T23:59:59Z"));
}

TEST(ParseUtc, RefusesEveryOtherForm) {
  // The rows cover a wrong layout, such as a missing zone, and values out of range, such as hour
  // 24.
  for (const char* text :
       {"", "2026-12-23T10:00:00", "2026-12-23T10:00:00z", "2026-12-23 10:00:00Z",
        "2026-12-23T10:00:00+00:00", "2026-12-23T10:00:00.5Z", "2026-12-23T10:00Z",
        "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z", "2026-12-23T24:00:00Z",
        "2026-12-23T10:60:00Z", "-026-12-23T10:00:00Z", "2026-1a-23T10:00:00Z",
        " 2026-12-23T10:00:00Z"}) {
    EXPECT_FALSE(ParseUtc(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace app

/*
 * Checks how DateTime converts between calendar fields and UTC instants, which fields it accepts
 * and how its ISO 8601 text reads back. Each conversion row runs in both directions, so
 * ToUtcTimePoint and FromUtc must be exact inverses, down to the first second of year 1 and the
 * last of year 9999.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include "engine/platform/date_time_printer.h"

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::sys_seconds;

TEST(DateTimeTest, ConvertsBetweenFieldsAndUtcSeconds) {
  // Seconds before 1970 are negative: -1 is the last second of 1969.
  const struct {
    DateTime fields;
    long long secondsSinceEpoch;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{2026, 12, 23, 14, 5, 9}, 1798034709},
      {{2024, 2, 29, 23, 59, 59}, 1709251199},
      {{1969, 12, 31, 23, 59, 59}, -1},
      {{1, 1, 1, 0, 0, 0}, -62135596800},
      {{9999, 12, 31, 23, 59, 59}, 253402300799},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsSinceEpoch);
    const sys_seconds instant{seconds(c.secondsSinceEpoch)};
    EXPECT_EQ(c.fields.ToUtcTimePoint(), instant);
    EXPECT_EQ(DateTime::FromUtc(instant), c.fields);
  }
}

TEST(DateTimeTest, DropsSubSecondsTowardsThePast) {
  // One millisecond before the epoch lies in second -1, so it must give 23:59:59 on the day
  // before. Rounding towards zero would give 1970 instead.
  const auto epoch = std::chrono::system_clock::time_point{};
  EXPECT_EQ(DateTime::FromUtc(epoch + milliseconds(999)), (DateTime{1970, 1, 1, 0, 0, 0}));
  EXPECT_EQ(DateTime::FromUtc(epoch - milliseconds(1)), (DateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(DateTimeTest, ValidatesEveryField) {
  // Each invalid row breaks one rule. Hour 24 and second 60 are refused, so neither end-of-day
  // midnight nor a leap second can be expressed.
  const struct {
    DateTime value;
    bool valid;
  } cases[] = {
      {{2024, 2, 29, 0, 0, 0}, true},     {{2025, 2, 29, 0, 0, 0}, false},
      {{2026, 4, 31, 0, 0, 0}, false},    {{2026, 13, 1, 0, 0, 0}, false},
      {{2026, 0, 1, 0, 0, 0}, false},     {{2026, 1, 0, 0, 0, 0}, false},
      {{2026, 1, 1, 24, 0, 0}, false},    {{2026, 1, 1, 0, 60, 0}, false},
      {{2026, 1, 1, 0, 0, 60}, false},    {{2026, 1, 1, -1, 0, 0}, false},
      {{0, 1, 1, 0, 0, 0}, false},        {{10000, 1, 1, 0, 0, 0}, false},
      {{9999, 12, 31, 23, 59, 59}, true}, {{1, 1, 1, 0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.value));
    EXPECT_EQ(c.value.IsValid(), c.valid);
  }
}

TEST(DateTimeTest, IsoFormReadsBackToTheSameFields) {
  for (const DateTime& value : {DateTime{2026, 12, 23, 10, 5, 9}, DateTime{1, 1, 1, 0, 0, 0},
                                DateTime{9999, 12, 31, 23, 59, 59}}) {
    const std::string text = value.ToIso8601();
    EXPECT_EQ(DateTime::ParseIso8601(text), value) << text;
  }
  // Single digits are padded and the trailing Z marks UTC.
  EXPECT_EQ((DateTime{2026, 1, 2, 3, 4, 5}.ToIso8601()), "2026-01-02T03:04:05Z");
}

}  // namespace
}  // namespace engine

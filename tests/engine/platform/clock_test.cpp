/*
 * Takes the engine's clock through its states: following the system clock, set to another time,
 * frozen, resumed and reset. That state belongs to the whole process, so the fixture resets it
 * after each test. Where time is frozen exact values are compared; where it runs, the checks are
 * bounds.
 */
#include "engine/platform/clock.h"

#include <time.h>

#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/date_time_printer.h"
#include "engine/platform/scoped_env.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

const Clock::TimePoint kSample = DateTime{2026, 12, 23, 14, 5, 9}.ToUtcTimePoint();

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, ReadsTheSystemClockUntilMoved) {
  const auto before = system_clock::now();
  const auto now = Clock::Now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, system_clock::now());
}

TEST_F(ClockTest, FrozenClockMovesOnlyWhenSetOrAdvanced) {
  Clock::Freeze();
  // Set does not unfreeze the clock, so the sleep that follows must leave no trace in Now().
  Clock::Set(kSample);
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(Clock::Now(), kSample);
  Clock::Advance(10h);
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 12, 24, 0, 5, 9}));
  // From 00:05:09 back by 10:05:10 is 13:59:59 the day before, which borrows across seconds,
  // minutes, hours and the date.
  Clock::Advance(-10h - 5min - 10s);
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 12, 23, 13, 59, 59}));
}

TEST_F(ClockTest, HoldsOnlyTheYearsItsNanosecondsReachAndStopsAtTheLast) {
  EXPECT_TRUE(Clock::CanHold(Clock::kEarliest));
  EXPECT_TRUE(Clock::CanHold(Clock::kLatest));
  EXPECT_FALSE(Clock::CanHold(DateTime{1677, 12, 31, 23, 59, 59}));
  EXPECT_FALSE(Clock::CanHold(DateTime{2262, 1, 1, 0, 0, 0}));
  // Refused because there is no such day, though the year is well in range.
  EXPECT_FALSE(Clock::CanHold(DateTime{2026, 2, 30, 0, 0, 0}));

  Clock::Freeze();
  Clock::Set(DateTime{2261, 12, 31, 22, 59, 59}.ToUtcTimePoint());
  EXPECT_TRUE(Clock::CanAdvance(1h));
  EXPECT_FALSE(Clock::CanAdvance(1h + 1s));
  // A day would overshoot the limit by 23 hours; the clock stops at kLatest instead of wrapping
  // round.
  Clock::Advance(24h);
  EXPECT_EQ(Clock::UtcNow(), Clock::kLatest);
}

TEST_F(ClockTest, SetClockRunsWithRealTimeUntilFrozenAndAfterResume) {
  Clock::Set(kSample);
  std::this_thread::sleep_for(20ms);
  const auto running = Clock::Now() - kSample;
  EXPECT_GE(running, 20ms);
  // A loose upper bound, as a busy machine may sleep far longer than asked.
  EXPECT_LT(running, 10s);

  Clock::Freeze();
  const auto frozen = Clock::Now();
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(Clock::Now(), frozen);

  Clock::Resume();
  std::this_thread::sleep_for(5ms);
  // Resume carries on from the frozen moment, without catching up on the time spent frozen.
  EXPECT_GE(Clock::Now() - frozen, 5ms);

  Clock::Reset();
  const auto offset = Clock::Now() - system_clock::now();
  EXPECT_LT(offset < offset.zero() ? -offset : offset, 1s);
}

TEST_F(ClockTest, LocalNowFollowsTheProcessTimeZone) {
  Clock::Freeze();
  Clock::Set(DateTime{2026, 12, 23, 2, 5, 9}.ToUtcTimePoint());
  // In POSIX zone strings the sign is reversed: JST-9 is nine hours ahead of UTC and EST5 five
  // behind, which takes 02:05 back to 21:05 on the previous day.
  const struct {
    const char* zone;
    DateTime local;
  } cases[] = {
      {"UTC0", {2026, 12, 23, 2, 5, 9}},
      {"JST-9", {2026, 12, 23, 11, 5, 9}},
      {"EST5", {2026, 12, 22, 21, 5, 9}},
      {"<+0530>-5:30", {2026, 12, 23, 7, 35, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    platform_test::ScopedEnv zone("TZ", c.zone);
    EXPECT_EQ(Clock::LocalNow(), c.local);
    EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 12, 23, 2, 5, 9}));
  }
  // Leave the C library on the restored zone for whatever runs next.
  tzset();
}

}  // namespace
}  // namespace engine

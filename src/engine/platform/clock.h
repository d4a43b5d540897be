#pragma once

#include <chrono>

#include "engine/platform/date_time.h"

namespace engine {

// The game's notion of "now". Reads the system clock unless a test (or a debug command) moved it.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Duration = std::chrono::system_clock::duration;

  // The instants a TimePoint holds: it counts nanoseconds in 64 bits, so only about the years
  // 1678..2261. Times from outside (a command line, a script, a save) are checked against these.
  static constexpr DateTime kEarliest{1678, 1, 1, 0, 0, 0};
  static constexpr DateTime kLatest{2261, 12, 31, 23, 59, 59};
  static bool CanHold(const DateTime& utc);
  // Whether Now() + by stays within kLatest.
  static bool CanAdvance(Duration by);

  static TimePoint Now();
  // Time that really passed since the process started: it stops while the clock is frozen and
  // moves with Advance, but a Set (someone changing the clock) leaves it alone.
  static Duration Elapsed();
  static DateTime UtcNow();
  // In the process time zone.
  static DateTime LocalNow();

  // Makes Now() read start; time keeps running from there unless the clock is frozen.
  static void Set(TimePoint start);
  // Stops time at the current reading; Set and Advance still move it.
  static void Freeze();
  // Lets time run again from the frozen reading.
  static void Resume();
  // Stops at kLatest rather than running past what a TimePoint holds.
  static void Advance(Duration by);
  // Back to the system clock.
  static void Reset();
};

}  // namespace engine

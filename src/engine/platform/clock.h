#pragma once

#include <chrono>

#include "engine/platform/date_time.h"

namespace engine {

// The game's notion of "now". Reads the system clock unless a test (or a debug command) moved it.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Duration = std::chrono::system_clock::duration;

  static TimePoint Now();
  static DateTime UtcNow();
  // In the process time zone.
  static DateTime LocalNow();

  // Makes Now() read start; time keeps running from there unless the clock is frozen.
  static void Set(TimePoint start);
  // Stops time at the current reading; Set and Advance still move it.
  static void Freeze();
  // Lets time run again from the frozen reading.
  static void Resume();
  static void Advance(Duration by);
  // Back to the system clock.
  static void Reset();
};

}  // namespace engine

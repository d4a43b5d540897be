#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and wall-clock time to the second, without a time zone of its own:
// whoever builds one decides whether the fields are UTC or local.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Sub-second parts are floored, so instants before 1970 land on the earlier second.
  template <typename Duration>
  static DateTime FromUtc(std::chrono::time_point<std::chrono::system_clock, Duration> instant) {
    return FromUtcSeconds(std::chrono::floor<std::chrono::seconds>(instant));
  }
  // Uses the process time zone (TZ), re-read on every call.
  template <typename Duration>
  static DateTime FromLocal(std::chrono::time_point<std::chrono::system_clock, Duration> instant) {
    return FromLocalSeconds(std::chrono::floor<std::chrono::seconds>(instant));
  }

  // Reads the fields as UTC. Expects IsValid(). Seconds, because the nanosecond
  // system_clock::time_point only reaches the years 1678..2261.
  std::chrono::sys_seconds ToUtcTimePoint() const;

  // Years 1..9999, real calendar days, hours 0..23, minutes and seconds 0..59.
  bool IsValid() const;

  // The fields as an ISO 8601 UTC instant to the second, "2026-12-23T10:00:00Z": the one form
  // that reads the same under every culture. Expects IsValid().
  std::string ToIso8601() const;
  // Reads exactly that form. Impossible dates and any other form (offsets, fractions, a missing
  // "Z", surrounding blanks) give nullopt.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend bool operator==(const DateTime&, const DateTime&) = default;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  static DateTime FromUtcSeconds(std::chrono::sys_seconds instant);
  static DateTime FromLocalSeconds(std::chrono::sys_seconds instant);
};

}  // namespace engine

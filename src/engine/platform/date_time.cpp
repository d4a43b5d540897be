/*
 * Converts between clock instants, calendar fields and ISO 8601 text. The header's FromUtc and
 * FromLocal floor an instant to whole seconds, then one of the two builders here splits it, by
 * calendar arithmetic alone or through the C library's time zone rules. ToUtcTimePoint reverses
 * the UTC split. ParseIso8601 tests the shape, then the digits, then IsValid, so whatever it
 * returns can go straight to ToUtcTimePoint or ToIso8601.
 */
#include "engine/platform/date_time.h"

#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

// The number in text[at, at + digits), which must be all digits.
std::optional<int> Field(std::string_view text, size_t at, size_t digits) {
  int value = 0;
  // substr throws when at lies past the end and shortens a run that crosses it, so callers check
  // the length first.
  for (char c : text.substr(at, digits)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

DateTime DateTime::FromUtcSeconds(std::chrono::sys_seconds instant) {
  // Flooring, not truncating, keeps the time of day non-negative: one second before the epoch
  // becomes day -1 plus 23:59:59, which is 1969-12-31.
  const auto days = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::year_month_day date(days);
  const std::chrono::hh_mm_ss time(instant - days);
  return DateTime{
      .year = static_cast<int>(date.year()),
      .month = static_cast<int>(static_cast<unsigned>(date.month())),
      .day = static_cast<int>(static_cast<unsigned>(date.day())),
      .hour = static_cast<int>(time.hours().count()),
      .minute = static_cast<int>(time.minutes().count()),
      .second = static_cast<int>(time.seconds().count()),
  };
}

DateTime DateTime::FromLocalSeconds(std::chrono::sys_seconds instant) {
  // localtime_r does not notice a changed TZ by itself.
  tzset();
  const std::time_t time = static_cast<std::time_t>(instant.time_since_epoch().count());
  std::tm local{};
  // localtime_r fails when the year does not fit its fields; the UTC fields stand in then.
  if (localtime_r(&time, &local) == nullptr) return FromUtcSeconds(instant);
  return DateTime{
      .year = local.tm_year + 1900,
      .month = local.tm_mon + 1,
      .day = local.tm_mday,
      .hour = local.tm_hour,
      .minute = local.tm_min,
      // tm_sec may be 60 on a leap second; the calendar here has none.
      .second = local.tm_sec > 59 ? 59 : local.tm_sec,
  };
}

std::chrono::sys_seconds DateTime::ToUtcTimePoint() const {
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // sys_days rolls a day past the month's end forward, so 30 February 2023 would silently become 2
  // March.
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

bool DateTime::IsValid() const {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() applies month lengths and leap years: 29 February passes in 2024 and fails in 2023.
  return date.ok() && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
         second <= 59;
}

std::string DateTime::ToIso8601() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", year, month, day, hour, minute,
                     second);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    // Only the punctuation is compared here; a '0' in the shape marks a position that Field checks
    // for a digit.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  auto year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
  auto hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const DateTime value{*year, *month, *day, *hour, *minute, *second};
  if (!value.IsValid()) return std::nullopt;
  return value;
}

}  // namespace engine

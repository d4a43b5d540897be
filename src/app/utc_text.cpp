#include "app/utc_text.h"

#include "engine/platform/date_time.h"

namespace app {
namespace {

// The number in text[at, at + digits), which must be all digits.
std::optional<int> Field(std::string_view text, size_t at, size_t digits) {
  int value = 0;
  for (char c : text.substr(at, digits)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<engine::Clock::TimePoint> ParseUtc(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SSZ
  constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  auto year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
  auto hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const engine::DateTime value{*year, *month, *day, *hour, *minute, *second};
  if (!value.IsValid()) return std::nullopt;
  return value.ToUtcTimePoint();
}

}  // namespace app

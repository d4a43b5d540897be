/*
 * Parses UTC text through two checks, its form and then the game clock's range, before converting
 * it.
 */
#include "app/utc_text.h"

#include "engine/platform/date_time.h"

namespace app {

std::optional<engine::Clock::TimePoint> ParseUtc(std::string_view text) {
  const auto value = engine::DateTime::ParseIso8601(text);
  if (!value || !engine::Clock::CanHold(*value)) return std::nullopt;
  return value->ToUtcTimePoint();
}

}  // namespace app

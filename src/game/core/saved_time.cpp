/*
 * Turns times into save text and back; the measuring method goes through Read, so a text it cannot
 * use is handled in one place.
 */
#include "game/core/saved_time.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/culture.h"

namespace game {

std::string SavedTime::Stamp(const engine::DateTime& utc) {
  return utc.ToIso8601();
}

std::string SavedTime::StampNow() {
  return Stamp(engine::Clock::UtcNow());
}

std::optional<engine::DateTime> SavedTime::Read(std::string_view text) {
  std::optional<engine::DateTime> read = engine::DateTime::ParseIso8601(text);
  if (!read) read = engine::Culture::Current().ParseDateTime(text);
  // Testing read before parsing keeps the first form that matched; parsing first would let a later
  // culture replace it.
  for (const engine::Culture& culture : engine::Culture::All()) {
    if (read) break;
    read = culture.ParseDateTime(text);
  }
  if (read && !engine::Clock::CanHold(*read)) return std::nullopt;
  return read;
}

double SavedTime::SecondsSince(std::string_view text) {
  const auto stamp = Read(text);
  if (!stamp) return 0;
  const auto elapsed = engine::Clock::UtcNow().ToUtcTimePoint() - stamp->ToUtcTimePoint();
  return std::max(0.0, static_cast<double>(elapsed.count()));
}

}  // namespace game

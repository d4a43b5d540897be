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
  if (auto iso = engine::DateTime::ParseIso8601(text)) return iso;
  if (auto current = engine::Culture::Current().ParseDateTime(text)) return current;
  for (const engine::Culture& culture : engine::Culture::All()) {
    if (auto parsed = culture.ParseDateTime(text)) return parsed;
  }
  return std::nullopt;
}

double SavedTime::SecondsSince(std::string_view text) {
  const auto stamp = Read(text);
  if (!stamp) return 0;
  const auto elapsed = engine::Clock::UtcNow().ToUtcTimePoint() - stamp->ToUtcTimePoint();
  return std::max(0.0, static_cast<double>(elapsed.count()));
}

}  // namespace game

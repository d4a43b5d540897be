/*
 * Turns times into the save's text stamps and measures waits from them. Now supplies the current
 * time to the rest, and both wait functions go through Read, so they accept the same texts. They
 * differ on a stamp that is unreadable or in the future: SecondsSince reports 0 and leaves it,
 * while SinceStart overwrites the caller's string.
 */
#include "game/core/saved_time.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "game/core/save_manager.h"

namespace game {

GameClock::TimePoint SavedTime::Now() {
  SaveManager* saves = SaveManager::Instance();
  return saves ? saves->Clock().Now() : engine::Clock::Now();
}

std::string SavedTime::Stamp(const engine::DateTime& utc) {
  return utc.ToIso8601();
}

std::string SavedTime::StampNow() {
  return Stamp(engine::DateTime::FromUtc(Now()));
}

std::optional<engine::DateTime> SavedTime::Read(std::string_view text) {
  std::optional<engine::DateTime> read = engine::DateTime::ParseIso8601(text);
  if (!read) read = engine::Culture::Current().ParseDateTime(text);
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
  // Whole seconds only: at 10:00:05.9 a stamp of 10:00:00 gives 5.
  const auto elapsed = std::chrono::floor<std::chrono::seconds>(Now()) - stamp->ToUtcTimePoint();
  return std::max(0.0, static_cast<double>(elapsed.count()));
}

SavedTime::Waited SavedTime::SinceStart(std::string& stamp) {
  const auto read = Read(stamp);
  const auto now = std::chrono::floor<std::chrono::seconds>(Now());
  // A stamp equal to now is no restart: it reports 0 seconds waited and stays as it is.
  if (!read || read->ToUtcTimePoint() > now) {
    stamp = Stamp(engine::DateTime::FromUtc(now));
    return {0, true};
  }
  return {static_cast<double>((now - read->ToUtcTimePoint()).count()), false};
}

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "game/core/game_clock.h"

namespace game {

// The one way a time is kept in the save. Stamps are written as ISO 8601 UTC, which reads the
// same under every culture; older saves hold the general date-and-time form of whatever culture
// the device had then, so reading tries that too. A change of the device's culture therefore
// neither restarts nor blocks a wait. Every "now" here is the game clock's (GameClock), which the
// save manager keeps; without one it is the engine clock's.
class SavedTime {
 public:
  static GameClock::TimePoint Now();

  // "2026-12-23T10:00:00Z".
  static std::string Stamp(const engine::DateTime& utc);
  static std::string StampNow();

  // The ISO form first, then the current culture's general form, then each supported culture's
  // in turn; the first that parses wins. nullopt when none does (an empty text included) or the
  // time lies outside what the game clock holds.
  static std::optional<engine::DateTime> Read(std::string_view text);

  // Seconds from the stamp to now, never negative; a text no form reads counts as 0.
  static double SecondsSince(std::string_view text);
  static double HoursSince(std::string_view text) { return SecondsSince(text) / 60 / 60; }

  struct Waited {
    double seconds = 0;
    // The stamp was unreadable or ahead of now and was set to now.
    bool restarted = false;
  };
  // How long a wait that began at `stamp` has run. A stamp no form reads, or one ahead of now (an
  // edited save), restarts the wait from now, so no stamp holds a wait past its length; the
  // caller saves the new stamp at once, or the next launch would restart it again.
  static Waited SinceStart(std::string& stamp);
};

}  // namespace game

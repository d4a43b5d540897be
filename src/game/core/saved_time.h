#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace game {

// The one way a time is kept in the save. Stamps are written as ISO 8601 UTC, which reads the
// same under every culture; older saves hold the general date-and-time form of whatever culture
// the device had then, so reading tries that too. A change of the device's culture therefore
// neither restarts nor blocks a wait.
class SavedTime {
 public:
  // "2026-12-23T10:00:00Z".
  static std::string Stamp(const engine::DateTime& utc);
  // The game clock's UTC now as a stamp.
  static std::string StampNow();

  // The ISO form first, then the current culture's general form, then each supported culture's
  // in turn; the first that parses wins. nullopt when none does (an empty text included) or the
  // time lies outside what the game clock holds.
  static std::optional<engine::DateTime> Read(std::string_view text);

  // Seconds from the stamp to the game clock's now, never negative: a stamp in the future (the
  // device clock was wrong and is now right) counts as now, so a wait never grows past its
  // length. A text no form reads counts as 0 as well.
  static double SecondsSince(std::string_view text);
  static double HoursSince(std::string_view text) { return SecondsSince(text) / 60 / 60; }
};

}  // namespace game

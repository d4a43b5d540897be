#pragma once

#include <optional>

#include "engine/platform/clock.h"

namespace game {

// The time every wait of the game counts in: key refills, free-crystal ads, the quests' pause and
// the rating prompt. It follows the UTC clock but never runs backwards: each launch starts at the
// latest time an earlier run counted (kept in the save), and from there runs with the time that
// really passes, catching up with the UTC clock whenever that is ahead. Setting the clock back,
// then right again, therefore gives back only the real time that passed; a stamp written while
// the clock was back is already in counted time, so it mints nothing later either.
//
// What no offline clock can tell apart: a clock put forward looks like a long absence (each jump
// completes a wait at most once, since the waits refill to a cap), and after a jump forward is
// undone, time between runs counts again only once the UTC clock passes the latest time counted.
// Play time always counts, so every wait ends within its own length of play.
class GameClock {
 public:
  using TimePoint = engine::Clock::TimePoint;
  using Duration = engine::Clock::Duration;

  // Starts at the later of `counted` (nothing before a first run) and the wall reading.
  GameClock(std::optional<TimePoint> counted, TimePoint wall, Duration elapsed);

  // The counted time at a wall reading, `elapsed` being engine::Clock::Elapsed() (or a model's
  // stand-in). Never less than the previous reading.
  TimePoint Read(TimePoint wall, Duration elapsed);

  // The same, at the engine clock's readings.
  TimePoint Now();

 private:
  TimePoint counted_;
  Duration elapsed_;
};

}  // namespace game

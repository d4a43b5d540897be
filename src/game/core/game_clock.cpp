#include "game/core/game_clock.h"

#include <algorithm>

namespace game {

GameClock::GameClock(std::optional<TimePoint> counted, TimePoint wall, Duration elapsed)
    : counted_(counted ? std::max(*counted, wall) : wall), elapsed_(elapsed) {}

GameClock::TimePoint GameClock::Read(TimePoint wall, Duration elapsed) {
  // A steady reading never goes back; a model's stand-in that does adds nothing.
  const Duration passed = std::max(Duration::zero(), elapsed - elapsed_);
  elapsed_ = std::max(elapsed_, elapsed);
  const Duration room = engine::Clock::kLatest.ToUtcTimePoint() - counted_;
  counted_ = std::max(wall, counted_ + std::min(passed, room));
  return counted_;
}

GameClock::TimePoint GameClock::Now() {
  return Read(engine::Clock::Now(), engine::Clock::Elapsed());
}

}  // namespace game

// A model of the waits under any sequence of clock changes: the input is read as steps that let
// real time pass, set the device clock anywhere, or quit and launch again (the counted time
// carried over as the save carries it). Whatever the steps, the game clock must never run back,
// never fall behind the device clock, never count more than some reading of the device clock
// plus the play time after it (so setting the clock back and right again adds nothing), and count
// all play time, so each of the three waits (keys 6 h, free-crystal ads 8 h, quests' pause 12 h)
// ends within its own length of play.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/platform/clock.h"
#include "game/core/game_clock.h"

namespace {

using std::chrono::seconds;
using TimePoint = game::GameClock::TimePoint;

constexpr std::array<seconds, 3> kWaits{seconds{6 * 3600}, seconds{8 * 3600}, seconds{12 * 3600}};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  std::uint32_t Next() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && at_ < size_; ++i) value = value << 8 | data_[at_++];
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const TimePoint start = engine::DateTime{2026, 12, 23, 10, 0, 0}.ToUtcTimePoint();
  TimePoint wall = start;
  seconds elapsed{0};  // the steady clock of the running process
  // The most any honest count could be: the latest of the clock's readings, each plus the play
  // time after it.
  TimePoint bound = wall;
  std::optional<TimePoint> saved;
  game::GameClock clock(saved, wall, elapsed);
  TimePoint counted = clock.Read(wall, elapsed);
  // Where this run's counting began, and the play time then.
  TimePoint runStart = counted;
  seconds play{0};
  seconds runPlay = play;
  // Each wait begins at the start, in counted time, as the game stamps it.
  std::array<TimePoint, 3> began{counted, counted, counted};
  std::array<seconds, 3> playAtBegin{};

  while (in.More()) {
    const std::uint32_t word = in.Next();
    const auto amount = seconds{static_cast<std::int64_t>(word >> 2) % (90 * 24 * 3600)};
    switch (word & 3) {
      case 0:  // time passes while the game runs
        elapsed += amount;
        play += amount;
        wall += amount;
        bound += amount;
        break;
      case 1:  // the clock is set forward
        wall += amount;
        break;
      case 2:  // the clock is set back
        wall = std::max<TimePoint>(engine::Clock::kEarliest.ToUtcTimePoint() + seconds{1},
                                   wall - amount);
        break;
      case 3:  // quit; the game stays closed for a while; launch again
        saved = counted;
        wall += amount;
        elapsed = seconds{0};
        clock = game::GameClock(saved, wall, elapsed);
        runStart = clock.Read(wall, elapsed);
        runPlay = play;
        break;
    }
    bound = std::max(bound, wall);
    const TimePoint now = clock.Read(wall, elapsed);
    Check(now >= counted);                    // never runs back
    Check(now >= wall);                       // never behind the device clock
    Check(now - runStart >= play - runPlay);  // play time always counts
    Check(now <= bound);
    counted = now;
    for (std::size_t i = 0; i < kWaits.size(); ++i) {
      if (counted - began[i] < kWaits[i]) continue;
      began[i] = counted;
      playAtBegin[i] = play;
    }
    // A wait never outlasts its own length of play.
    for (std::size_t i = 0; i < kWaits.size(); ++i) Check(play - playAtBegin[i] <= kWaits[i]);
  }
  return 0;
}

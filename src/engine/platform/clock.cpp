/*
 * Serves the current time from one mutex-guarded state with two timelines, the wall clock and the
 * elapsed time. Each is a base reading plus the steady time since its anchor; a frozen clock reads
 * the bases alone, and an unmoved wall clock reads the system clock. A change takes the lock,
 * calls Rebase, and only then alters bases or flags, so the old settings apply up to that moment
 * and the new ones after it.
 */
#include "engine/platform/clock.h"

#include <mutex>

namespace engine {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

struct ClockState {
  std::mutex mutex;
  bool moved = false;
  bool frozen = false;
  Clock::TimePoint base;
  // Real time elapses on the steady clock so a system clock jump cannot move an injected clock.
  steady_clock::time_point anchor;
  // Elapsed(): real time since the process started, plus every Advance, less any frozen spell.
  Clock::Duration elapsedBase{};
  steady_clock::time_point elapsedAnchor = steady_clock::now();
};

ClockState& State() {
  static ClockState state;
  return state;
}

// The caller must hold the mutex, here and in the two helpers below.
Clock::TimePoint ReadLocked(const ClockState& state) {
  if (!state.moved) return system_clock::now();
  if (state.frozen) return state.base;
  return state.base +
         std::chrono::duration_cast<Clock::Duration>(steady_clock::now() - state.anchor);
}

Clock::Duration ElapsedLocked(const ClockState& state) {
  if (state.frozen) return state.elapsedBase;
  return state.elapsedBase +
         std::chrono::duration_cast<Clock::Duration>(steady_clock::now() - state.elapsedAnchor);
}

// Rebases so that Now() and Elapsed() keep reading the same values and the next change starts
// from there.
void Rebase(ClockState& state) {
  state.elapsedBase = ElapsedLocked(state);
  state.elapsedAnchor = steady_clock::now();
  // Must run before moved is set, or a clock still following the system would be read from a base
  // nobody filled.
  state.base = ReadLocked(state);
  state.anchor = steady_clock::now();
  state.moved = true;
}

std::chrono::sys_seconds Latest() {
  return Clock::kLatest.ToUtcTimePoint();
}

}  // namespace

bool Clock::CanHold(const DateTime& utc) {
  // Fields compare from year down to second, which is time order once IsValid has ruled out
  // impossible values.
  return utc.IsValid() && kEarliest <= utc && utc <= kLatest;
}

bool Clock::CanAdvance(Duration by) {
  const auto now = std::chrono::floor<std::chrono::seconds>(Now());
  return by <= Latest() - now;
}

Clock::TimePoint Clock::Now() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  return ReadLocked(state);
}

Clock::Duration Clock::Elapsed() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  return ElapsedLocked(state);
}

DateTime Clock::UtcNow() {
  return DateTime::FromUtc(Now());
}

DateTime Clock::LocalNow() {
  return DateTime::FromLocal(Now());
}

void Clock::Set(TimePoint start) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  Rebase(state);
  state.base = start;
}

void Clock::Freeze() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  Rebase(state);
  state.frozen = true;
}

void Clock::Resume() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  Rebase(state);
  state.frozen = false;
}

void Clock::Advance(Duration by) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  Rebase(state);
  const Duration room = Latest() - state.base;
  state.base += by < room ? by : room;
  // Elapsed time takes the whole step even where Now() is held at kLatest.
  state.elapsedBase += by;
}

void Clock::Reset() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  // If the clock froze at 10 s elapsed and 5 s went by, this restarts the count at 10; clearing
  // frozen alone would jump it to 15. Rebase also sets moved, so the flags are cleared after it.
  Rebase(state);
  state.moved = false;
  state.frozen = false;
}

}  // namespace engine

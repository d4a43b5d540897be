#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class Behaviour;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Ref<Behaviour> owner;
  Routine::Handle root;
  coro::coroutine_handle<> current;
  // Set when the step just run passed control to another routine (one it awaits, or the one
  // awaiting it), which then runs in the same step.
  bool handOff = false;
  RoutineWait wait;
  // Suspensions with a wake call so far; the last one is the wait in progress.
  uint64_t waits = 0;
  bool finished = false;
  bool running = false;
  ~RoutineState();
};

// Drives every routine once per frame, after Update. Routines started during the pass run their
// first step at once and are checked from the next frame on.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour* owner, Routine routine);
  static void Tick();
  static size_t Count() { return routines_.size(); }
  // Real seconds, from the last Tick, until the first wait on time (Wait, WaitRealtime) ends at
  // the current time scale; infinity when no routine waits on time. Predicates, signals and
  // next-frame waits are not counted. A window resting at a low frame rate wakes for it, so a
  // routine that waits out a clip starts the next one on time.
  static double SecondsToNextWake();
  // Drops every routine (scene teardown in tests, in-process restart).
  static void Clear();

 private:
  // False, and the routine ends, when its owner is gone, being destroyed or inactive.
  static bool OwnerCanRun(RoutineState& state);
  static bool Ready(RoutineState& state);
  static void Resume(RoutineState& state);
  static inline std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine

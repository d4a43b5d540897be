#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
// Float sums of frame deltas land a hair short of round wait times.
constexpr float kWaitEpsilon = 1e-5f;
}  // namespace

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  state->root = routine.Release();
  if (!state->root) return {};
  state->root.promise().state = state.get();
  state->current = state->root;
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Tick() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // Only the sweeps free states, and never a running one: no need to hold a reference.
    RoutineState* state = routines_[i].get();
    if (state->finished) continue;
    // Counting down a timed wait touches nothing of the owner, so the owner is checked only
    // before user code runs (a predicate, a resume); stopping an owner stops its routines anyway.
    const bool predicate = state->wait.kind == RoutineWait::Kind::Until;
    if (predicate && !OwnerCanRun(*state)) continue;
    if (!Ready(*state)) continue;
    if (!predicate && !OwnerCanRun(*state)) continue;
    Resume(*state);
  }
  std::erase_if(routines_, [](const auto& s) { return s->finished && !s->running; });
}

double RoutineScheduler::SecondsToNextWake() {
  double next = std::numeric_limits<double>::infinity();
  const float scale = Time::timeScale();
  for (const auto& state : routines_) {
    if (state->finished) continue;
    const RoutineWait& wait = state->wait;
    const double remaining = std::max(0.0f, wait.remaining);
    if (wait.kind == RoutineWait::Kind::Realtime)
      next = std::min(next, remaining);
    else if (wait.kind == RoutineWait::Kind::Scaled && scale > 0)
      next = std::min(next, remaining / scale);
  }
  return next;
}

void RoutineScheduler::Clear() {
  for (auto& state : routines_) state->finished = true;
  std::erase_if(routines_, [](const auto& s) { return !s->running; });
}

bool RoutineScheduler::OwnerCanRun(RoutineState& state) {
  Behaviour* owner = state.owner.Get();
  if (!owner || owner->IsDestroying() || !owner->gameObject()->activeInHierarchy()) {
    state.finished = true;
    return false;
  }
  return true;
}

bool RoutineScheduler::Ready(RoutineState& state) {
  auto& wait = state.wait;
  if (Time::frameCount() <= wait.issuedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Scaled:
      wait.remaining -= Time::deltaTime();
      return wait.remaining <= kWaitEpsilon;
    case RoutineWait::Kind::Realtime:
      wait.remaining -= Time::unscaledDeltaTime();
      return wait.remaining <= kWaitEpsilon;
    case RoutineWait::Kind::Until:
      return wait.until();
    case RoutineWait::Kind::Signal:
      return wait.signalled;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = {};
  state.running = true;
  do {
    state.handOff = false;
    state.current.resume();
  } while (state.handOff);
  state.running = false;
}

}  // namespace engine

/*
 * Gives scripted components their enable switch, routines and delayed calls. Enabling and
 * disabling reach BehaviourRunner through the internal hooks, while routines are handed to
 * RoutineScheduler and remembered here by weak handles so they can be stopped together.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/behaviour_runner.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

// The callable is taken by value so that it lives in the coroutine frame; a reference could dangle
// after the first suspension.
Routine InvokeRoutine(std::function<void()> call, float delay) {
  co_await Wait(delay);
  call();
}

Routine InvokeRepeatingRoutine(std::function<void()> call, float firstDelay, float interval) {
  co_await Wait(firstDelay);
  for (;;) {
    call();
    // Each interval starts afresh after the call, without carrying over the overshoot: with 0.2 s
    // frames, an interval of 0.5 s repeats every 0.6 s.
    co_await Wait(interval);
  }
}

}  // namespace

Behaviour::~Behaviour() {
  // The runner's pass lists hold raw pointers, so the entries must go before the memory does.
  BehaviourRunner::Unregister(this);
  StopAllRoutines();
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or on an inactive object only the flag changes; NotifyEnable reads it later.
  if (!awakened_ || !gameObject()->activeInHierarchy()) return;
  if (value) {
    NotifyEnable();
  } else {
    NotifyDisable();
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // As in most engines, an inactive object cannot start routines.
  if (!gameObject()->activeInHierarchy() || IsDestroying()) return {};
  // Drops handles of ended routines here, so the list does not grow with every start.
  std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
  auto handle = RoutineScheduler::Start(this, std::move(routine));
  if (handle.IsRunning()) routines_.push_back(handle);
  return handle;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  handle.Stop();
}

void Behaviour::StopAllRoutines() {
  for (auto& handle : routines_) handle.Stop();
  routines_.clear();
}

RoutineHandle Behaviour::Invoke(std::function<void()> call, float delay) {
  return StartRoutine(InvokeRoutine(std::move(call), delay));
}

RoutineHandle Behaviour::InvokeRepeating(std::function<void()> call, float firstDelay,
                                         float interval) {
  return StartRoutine(InvokeRepeatingRoutine(std::move(call), firstDelay, interval));
}

void Behaviour::Update() {
  // Reached only when Update is not overridden or an override calls the base version; either way
  // this behaviour gets no further Update calls.
  BehaviourRunner::LeavePass(this, RunnerPass::Update);
}

void Behaviour::LateUpdate() {
  BehaviourRunner::LeavePass(this, RunnerPass::LateUpdate);
}

void Behaviour::FixedUpdate() {
  BehaviourRunner::LeavePass(this, RunnerPass::FixedUpdate);
}

void Behaviour::OnEnableInternal() {
  BehaviourRunner::Register(this);
}

void Behaviour::OnDisableInternal() {
  BehaviourRunner::Unregister(this);
}

}  // namespace engine

/*
 * Keeps a chain of nested routines in step through one shared RoutineState. Awaiting a routine
 * makes the child current; its final suspend makes the parent current again or, with no parent,
 * marks the state finished. Nothing here resumes a coroutine: the awaiters only record what comes
 * next.
 */
#include "engine/routine/routine.h"

#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

void Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) {
    promise.state->current = promise.continuation;
    promise.state->handOff = true;
    return;
  }
  if (promise.state) promise.state->finished = true;
}

void Routine::promise_type::unhandled_exception() {
  // Passes the exception to whoever resumed this coroutine, not to a parent's co_await.
  throw;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  // Parent and child share one state, so a Stop ends the whole chain.
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->current = handle_;
  child.state->handOff = true;
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->finished;
}

void RoutineHandle::Stop() const {
  if (auto state = state_.lock()) state->finished = true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  auto* state = h.promise().state;
  // Stored before arm runs, since arm may call wake at once; storing it later would wipe
  // signalled.
  state->wait = std::move(wait);
  state->wait.issuedFrame = Time::frameCount();
  if (!arm) return;
  // The serial tells this wait's wake call from one of an earlier wait that came late.
  const uint64_t serial = ++state->waits;
  // The state is held weakly, so a wake call that outlives it does nothing.
  arm([routine = state->weak_from_this(), serial] {
    const auto waiting = routine.lock();
    if (waiting && waiting->waits == serial) waiting->wait.signalled = true;
  });
}

// issuedFrame stays 0 until await_suspend stamps it, so the wait dates from its co_await, not from
// this call.
WaitAwaiter Wait(float seconds) {
  return {RoutineWait{RoutineWait::Kind::Scaled, seconds, 0, {}}, {}};
}

WaitAwaiter WaitRealtime(float seconds) {
  return {RoutineWait{RoutineWait::Kind::Realtime, seconds, 0, {}}, {}};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, 0, std::move(predicate)}, {}};
}

WaitAwaiter WaitForSignal(std::function<void(std::function<void()> wake)> arm) {
  return {RoutineWait{RoutineWait::Kind::Signal, 0, 0, {}}, std::move(arm)};
}

WaitAwaiter NextFrame() {
  return {RoutineWait{RoutineWait::Kind::NextFrame, 0, 0, {}}, {}};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/coroutine_support.h"

namespace engine {

struct RoutineState;

// The return type of a routine: a C++20 coroutine driven once per frame by the RoutineScheduler.
// A routine may co_await the waits below or another Routine (which then runs to its end first).
// Every await_suspend returns void: the scheduler, not a tail call, hands control from a routine
// to the one it awaits and back, so the build needs no WebAssembly tail calls.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    coro::coroutine_handle<> continuation;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      // Hands control back to the awaiting routine, if any.
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume() noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What a suspended routine waits for before its next step.
struct RoutineWait {
  enum class Kind { None, NextFrame, Scaled, Realtime, Until, Signal };
  Kind kind = Kind::None;
  float remaining = 0;
  int64_t issuedFrame = 0;
  std::function<bool()> until;
  // A Signal wait is over once its wake call came.
  bool signalled = false;
};

// Weak reference to a running routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop() const;
  bool operator==(const RoutineHandle& other) const {
    return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
  }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Awaitables.
struct WaitAwaiter {
  RoutineWait wait;
  // For Signal waits: handed the wake call as the routine suspends, to call once (at once if
  // what it waits for is already over). A wake call coming after the wait ended does nothing.
  std::function<void(std::function<void()> wake)> arm;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time (frozen while the time scale is 0).
WaitAwaiter Wait(float seconds);
// Waits the given seconds of real time, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
// Checks the predicate once per frame and goes on in the first frame it holds.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Goes on in the first frame after arm's wake call came, without looking at anything until then.
WaitAwaiter WaitForSignal(std::function<void(std::function<void()> wake)> arm);
// Goes on in the next frame.
WaitAwaiter NextFrame();

}  // namespace engine

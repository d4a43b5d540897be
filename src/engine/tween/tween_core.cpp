#include "engine/tween/tween_core.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// Float sums of frame deltas land a hair short of round durations.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

TweenCore::~TweenCore() {
  if (target_) TweenManager::Untrack(target_.get(), this);
  if (IsActive()) End(State::Killed);
}

void TweenCore::SetTarget(std::shared_ptr<ObjectHandle> target) {
  if (target_) TweenManager::Untrack(target_.get(), this);
  target_ = std::move(target);
  if (target_) TweenManager::Track(target_.get(), this);
}

bool TweenCore::Step(float& dt) {
  if (!IsActive()) return false;
  played_ = true;
  if (!TargetAlive()) {
    Kill();
    return false;
  }
  if (!PassDelay(dt)) return true;
  EnsureBegun();
  const bool lastLoopEnded = PlayLoops(dt);
  // A callback inside a sequence, or a setter, may have ended this tween already.
  if (!IsActive()) return false;
  if (onUpdate_) onUpdate_();
  if (lastLoopEnded && IsActive()) Finish(true);
  return IsActive();
}

bool TweenCore::Complete(bool withCallbacks) {
  if (!IsActive() || loops_ < 0) return false;
  if (!TargetAlive()) {
    Kill();
    return false;
  }
  EnsureBegun();
  JumpToEnd();
  if (IsActive()) Finish(withCallbacks);
  return true;
}

void TweenCore::Kill() {
  if (IsActive()) End(State::Killed);
}

void TweenCore::Rewind() {
  if (!TargetAlive()) {
    Kill();
    return;
  }
  state_ = State::Playing;
  delayPassed_ = 0;
  loopTime_ = 0;
  loopsDone_ = 0;
  if (begun_) RestartLoop();
}

float TweenCore::FullDuration() const {
  return delay_ + Duration() * static_cast<float>(std::max(loops_, 1));
}

bool TweenCore::TargetAlive() const {
  return !target_ || target_->live();
}

bool TweenCore::PassDelay(float& dt) {
  const float left = delay_ - delayPassed_;
  if (left <= 0) return true;
  if (dt + kTimeEpsilon < left) {
    delayPassed_ += dt;
    dt = 0;
    return false;
  }
  delayPassed_ = delay_;
  dt = std::max(0.0f, dt - left);
  return true;
}

bool TweenCore::PlayLoops(float& dt) {
  const float length = Duration();
  for (;;) {
    const float from = loopTime_;
    if (dt + kTimeEpsilon < length - from) {
      loopTime_ += dt;
      dt = 0;
      Advance(from, loopTime_);
      return false;
    }
    dt = std::max(0.0f, dt - (length - from));
    loopTime_ = length;
    Advance(from, length);
    if (!IsActive()) return false;
    if (loops_ >= 0 && ++loopsDone_ >= loops_) return true;
    loopTime_ = 0;
    RestartLoop();
    // An empty loop repeating forever would never use up dt: once per step is enough.
    if (loops_ < 0 && length <= kTimeEpsilon) {
      dt = 0;
      return false;
    }
  }
}

void TweenCore::EnsureBegun() {
  if (begun_) return;
  begun_ = true;
  Begin();
}

void TweenCore::Finish(bool withCallbacks) {
  End(State::Completed);
  if (withCallbacks && onComplete_) onComplete_();
}

void TweenCore::End(State state) {
  state_ = state;
  // A listener may add another one; that one hears of the next end.
  std::vector<std::function<void()>> listeners;
  listeners.swap(endListeners_);
  for (const auto& listener : listeners) listener();
}

}  // namespace engine

/*
 * Turns handle calls into calls on the tween behind the weak reference, which is locked anew each
 * time, so controls and options do nothing once the tween is freed. Kill, Complete, Pause and Play
 * also ignore a nested tween, while the options reach it either way.
 */
#include "engine/tween/tween_handle.h"

#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace engine {

bool TweenHandle::IsActive() const {
  auto core = core_.lock();
  return core && core->IsActive();
}

bool TweenHandle::IsPlaying() const {
  auto core = core_.lock();
  return core && core->IsActive() && !core->paused;
}

void TweenHandle::Kill() {
  if (TweenCore* core = Standalone()) core->Kill();
}

void TweenHandle::Complete(bool withCallbacks) {
  // Held for the call: OnComplete may drop the last other owner.
  auto core = core_.lock();
  if (core && !core->nested) core->Complete(withCallbacks);
}

void TweenHandle::Pause() {
  if (TweenCore* core = Standalone()) core->paused = true;
}

void TweenHandle::Play() {
  if (TweenCore* core = Standalone()) core->paused = false;
}

void TweenHandle::WhenEnded(std::function<void()> call) const {
  auto core = core_.lock();
  if (core && core->IsActive()) {
    core->AddEndListener(std::move(call));
  } else {
    // An empty or expired handle counts as ended too, so the call runs here, before WhenEnded
    // returns.
    call();
  }
}

bool TweenHandle::operator==(const TweenHandle& other) const {
  // Compares ownership rather than locked pointers, so handles to a freed tween still tell it
  // apart from others. Two default-made handles are equal.
  return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

TweenCore* TweenHandle::Standalone() const {
  auto core = core_.lock();
  return core && !core->nested ? core.get() : nullptr;
}

void TweenHandle::ApplyDelay(float seconds) {
  if (auto core = core_.lock()) core->SetDelay(seconds);
}

void TweenHandle::ApplyLoops(int loops) {
  if (auto core = core_.lock()) core->SetLoops(loops);
}

void TweenHandle::ApplyUpdate(bool unscaled) {
  if (auto core = core_.lock()) core->unscaled = unscaled;
}

void TweenHandle::ApplyTarget(const Object* target) {
  // A null target clears the old one, after which the tween no longer ends with any object.
  if (auto core = core_.lock()) core->SetTarget(target ? target->Handle() : nullptr);
}

void TweenHandle::ApplyOnUpdate(std::function<void()> call) {
  if (auto core = core_.lock()) core->SetOnUpdate(std::move(call));
}

void TweenHandle::ApplyOnComplete(std::function<void()> call) {
  if (auto core = core_.lock()) core->SetOnComplete(std::move(call));
}

}  // namespace engine

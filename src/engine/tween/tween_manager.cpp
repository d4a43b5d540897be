#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace {

bool PlaysOnItsOwn(const TweenCore& tween) {
  return tween.IsActive() && !tween.nested;
}

}  // namespace

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  updating_ = true;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Stays alive while stepped: the vector may grow, but nothing is freed before the sweep.
    TweenCore* tween = tweens_[i].get();
    if (!PlaysOnItsOwn(*tween) || tween->paused) continue;
    float dt = tween->unscaled ? unscaledDelta : scaledDelta;
    tween->Step(dt);
  }
  updating_ = false;
  Sweep();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

int TweenManager::Complete(const Object* target, bool withCallbacks) {
  if (!target) return 0;
  int completed = 0;
  const ObjectHandle* handle = target->Handle().get();
  // By index over a fixed count: OnComplete may start new tweens.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];
    if (PlaysOnItsOwn(*tween) && tween->IsOn(handle) && tween->Complete(withCallbacks)) ++completed;
  }
  Sweep();
  return completed;
}

int TweenManager::Kill(const Object* target) {
  if (!target) return 0;
  int killed = 0;
  const ObjectHandle* handle = target->Handle().get();
  for (auto& tween : tweens_) {
    if (PlaysOnItsOwn(*tween) && tween->IsOn(handle)) {
      tween->Kill();
      ++killed;
    }
  }
  Sweep();
  return killed;
}

int TweenManager::CompleteAll() {
  int completed = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];
    if (PlaysOnItsOwn(*tween) && tween->Complete(true)) ++completed;
  }
  Sweep();
  return completed;
}

int TweenManager::KillAll() {
  int killed = 0;
  for (auto& tween : tweens_) {
    if (PlaysOnItsOwn(*tween)) {
      tween->Kill();
      ++killed;
    }
  }
  Sweep();
  return killed;
}

bool TweenManager::IsTweening(const Object* target) {
  if (!target) return false;
  const ObjectHandle* handle = target->Handle().get();
  return std::any_of(tweens_.begin(), tweens_.end(), [handle](const auto& tween) {
    return PlaysOnItsOwn(*tween) && tween->IsOn(handle);
  });
}

size_t TweenManager::Count() {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const auto& tween) { return PlaysOnItsOwn(*tween); });
}

void TweenManager::Sweep() {
  // During an update the stepping loop still points into the list.
  if (updating_) return;
  auto over = std::stable_partition(tweens_.begin(), tweens_.end(),
                                    [](const auto& tween) { return PlaysOnItsOwn(*tween); });
  // Freed after the list is whole again: their callbacks' captures may start new tweens.
  std::vector<std::shared_ptr<TweenCore>> finished(std::make_move_iterator(over),
                                                   std::make_move_iterator(tweens_.end()));
  tweens_.erase(over, tweens_.end());
}

}  // namespace engine

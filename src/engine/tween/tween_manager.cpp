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
  ++busy_;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Stays alive while stepped: the vector may grow, but nothing is freed before the sweep.
    TweenCore* tween = tweens_[i].get();
    if (!PlaysOnItsOwn(*tween) || tween->paused) continue;
    float dt = tween->unscaled ? unscaledDelta : scaledDelta;
    tween->Step(dt);
  }
  --busy_;
  Sweep();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenManager::Track(const ObjectHandle* target, TweenCore* tween) {
  byTarget_[target].push_back(tween);
}

void TweenManager::Untrack(const ObjectHandle* target, TweenCore* tween) {
  auto found = byTarget_.find(target);
  if (found == byTarget_.end()) return;
  std::erase(found->second, tween);
  if (found->second.empty()) byTarget_.erase(found);
}

const std::vector<TweenCore*>& TweenManager::TweensOn(const Object* target) {
  static const std::vector<TweenCore*> kNone;
  if (!target) return kNone;
  auto found = byTarget_.find(target->Handle().get());
  return found == byTarget_.end() ? kNone : found->second;
}

// Finished tweens stay listed until the next sweep, which the frame's update does: sweeping the
// whole list here would make every call cost all the tweens in play.
int TweenManager::Complete(const Object* target, bool withCallbacks) {
  int completed = 0;
  // Over a copy: OnComplete may start new tweens, which are left to play.
  const std::vector<TweenCore*> on = TweensOn(target);
  ++busy_;
  for (TweenCore* tween : on)
    if (PlaysOnItsOwn(*tween) && tween->Complete(withCallbacks)) ++completed;
  --busy_;
  return completed;
}

int TweenManager::Kill(const Object* target) {
  int killed = 0;
  for (TweenCore* tween : TweensOn(target)) {
    if (PlaysOnItsOwn(*tween)) {
      tween->Kill();
      ++killed;
    }
  }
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
  const std::vector<TweenCore*>& on = TweensOn(target);
  return std::any_of(on.begin(), on.end(),
                     [](const TweenCore* tween) { return PlaysOnItsOwn(*tween); });
}

size_t TweenManager::Count() {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const auto& tween) { return PlaysOnItsOwn(*tween); });
}

void TweenManager::Sweep() {
  // A loop still points into the list.
  if (busy_ > 0) return;
  auto over = std::stable_partition(tweens_.begin(), tweens_.end(),
                                    [](const auto& tween) { return PlaysOnItsOwn(*tween); });
  // Freed after the list is whole again: their callbacks' captures may start new tweens.
  std::vector<std::shared_ptr<TweenCore>> finished(std::make_move_iterator(over),
                                                   std::make_move_iterator(tweens_.end()));
  tweens_.erase(over, tweens_.end());
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
struct ObjectHandle;
class TweenCore;

// Owns and plays every tween and sequence that plays on its own (nested ones are their
// sequence's). Control by target reaches the tweens whose target is that object: transform
// tweens target their transform, others what SetTarget named.
class TweenManager {
 public:
  // Called by the Application once per frame, after routines. Plays the tweens present when it
  // starts: tweens made meanwhile (in callbacks) play from the next frame, finished ones are
  // dropped at the end.
  static void Update(float scaledDelta, float unscaledDelta);
  static void Add(std::shared_ptr<TweenCore> tween);

  // Jumps each of target's tweens to its end value (see TweenHandle::Complete); OnComplete runs
  // when withCallbacks. Returns how many completed.
  static int Complete(const Object* target, bool withCallbacks = true);
  // Stops each of target's tweens where it is, running no callback. Returns how many stopped.
  static int Kill(const Object* target);
  // Completes every tween: each runs its own OnComplete, callbacks inside sequences are skipped.
  // Tweens looping forever keep playing.
  static int CompleteAll();
  // Stops every tween, running no callback.
  static int KillAll();
  static bool IsTweening(const Object* target);
  // Tweens and sequences playing on their own.
  static size_t Count();

  // Kept by TweenCore as its target changes, so control by target looks at that target's
  // tweens alone.
  static void Track(const ObjectHandle* target, TweenCore* tween);
  static void Untrack(const ObjectHandle* target, TweenCore* tween);

 private:
  static void Sweep();
  // target's tweens as they stand, nested and finished ones included. Killing leaves the list
  // as it is; anything that may run callbacks walks a copy.
  static const std::vector<TweenCore*>& TweensOn(const Object* target);

  // Declared before tweens_ so it outlives them: a tween leaves it as it is freed.
  static inline std::unordered_map<const ObjectHandle*, std::vector<TweenCore*>> byTarget_;
  static inline std::vector<std::shared_ptr<TweenCore>> tweens_;
  // Set while a loop holds raw tween pointers; nothing is freed until it ends.
  static inline int busy_ = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Object;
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

 private:
  static void Sweep();

  static inline std::vector<std::shared_ptr<TweenCore>> tweens_;
  static inline bool updating_ = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>

namespace engine {

class Object;
class TweenCore;

// A weak handle to a tween or a sequence. Copies refer to the same tween; a handle outlives its
// tween safely and then reads as inactive. Tweens inside a sequence are driven by it: control
// the sequence, not them.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Not yet completed or killed (a delayed or paused tween is active).
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Stops the tween where it is. No callback runs, not even OnComplete.
  void Kill();
  // Jumps to the end value of the last loop and stops. OnComplete runs when withCallbacks;
  // callbacks placed inside a sequence never do. A tween looping forever has no end and keeps
  // playing.
  void Complete(bool withCallbacks = true);
  void Pause();
  void Play();
  // Calls call once the tween has completed or was killed: at once when it already has.
  void WhenEnded(std::function<void()> call) const;

  bool operator==(const TweenHandle& other) const;

 protected:
  explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  // The tween when it plays on its own (not nested), else null.
  TweenCore* Standalone() const;

  void ApplyDelay(float seconds);
  void ApplyLoops(int loops);
  void ApplyUpdate(bool unscaled);
  void ApplyTarget(const Object* target);
  void ApplyOnUpdate(std::function<void()> call);
  void ApplyOnComplete(std::function<void()> call);

  std::weak_ptr<TweenCore> core_;

 private:
  friend class Sequence;
};

// The options every tween and sequence takes, returning the handle for chaining.
template <typename Self>
class TweenOptions : public TweenHandle {
 public:
  // Seconds before the first loop starts; start values are read when it ends.
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  // Plays this many times, each loop restarting from the start value; -1 loops forever.
  Self& SetLoops(int loops) {
    ApplyLoops(loops);
    return self();
  }
  // unscaled: plays in real time, also while the time scale is 0. Scaled time by default.
  Self& SetUpdate(bool unscaled) {
    ApplyUpdate(unscaled);
    return self();
  }
  // The object TweenManager::Kill/Complete find it by. The tween ends quietly, without callbacks,
  // once its target is destroyed.
  Self& SetTarget(const Object* target) {
    ApplyTarget(target);
    return self();
  }
  // Runs after every frame in which the tween changed its value.
  Self& OnUpdate(std::function<void()> call) {
    ApplyOnUpdate(std::move(call));
    return self();
  }
  // Runs once, when the last loop ends (or on Complete with callbacks).
  Self& OnComplete(std::function<void()> call) {
    ApplyOnComplete(std::move(call));
    return self();
  }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine

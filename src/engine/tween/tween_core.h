#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ObjectHandle;

// One node of the tween timeline: a single tween or a sequence. Owned by the TweenManager while
// it plays on its own, by its sequence once nested; callers reach it through weak handles.
class TweenCore {
 public:
  virtual ~TweenCore();

  // Plays dt seconds. Returns false once the tween is over (completed, killed, or its target
  // died); on completion dt holds the time it did not use.
  bool Step(float& dt);
  // Jumps to the end of the last loop without running callbacks inside it; OnComplete runs when
  // withCallbacks. Infinite loops have no end: returns false and keeps playing.
  bool Complete(bool withCallbacks);
  // Ends at once, no callback runs.
  void Kill();
  // Back to the very start with the start values shown, for a sequence replaying its loop.
  void Rewind();

  bool IsActive() const { return state_ == State::Playing; }
  // Stepped at least once, so too late to nest it.
  bool HasPlayed() const { return played_; }

  // Length of one loop.
  virtual float Duration() const = 0;
  // Delay plus every loop; a loop forever counts once.
  float FullDuration() const;

  void SetDelay(float seconds) { delay_ = seconds; }
  // 0 counts as 1; any negative means forever.
  void SetLoops(int loops) { loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops); }
  int loops() const { return loops_; }
  void SetTarget(std::shared_ptr<ObjectHandle> target);
  void SetOnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
  void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }
  // Called once when the tween stops playing: completed, killed, or freed while still playing.
  void AddEndListener(std::function<void()> call) { endListeners_.push_back(std::move(call)); }

  bool unscaled = false;
  bool paused = false;
  bool nested = false;

 protected:
  // Once, when the tween first plays past its delay: capture start values.
  virtual void Begin() {}
  // Plays the current loop from `from` to `to` seconds; `to` equals Duration() at the loop's end.
  virtual void Advance(float from, float to) = 0;
  // Shows the end of a loop without running anything inside (Complete).
  virtual void JumpToEnd() = 0;
  // Called between two loops and on Rewind, after Begin: show the loop's start.
  virtual void RestartLoop() = 0;

 private:
  enum class State : unsigned char { Playing, Completed, Killed };

  bool TargetAlive() const;
  // Eats the delay; true once it is over.
  bool PassDelay(float& dt);
  // True when the last loop ended.
  bool PlayLoops(float& dt);
  void EnsureBegun();
  void Finish(bool withCallbacks);
  // Leaves the playing state and tells the end listeners.
  void End(State state);

  // Hot fields first: the per-frame step touches these and little else.
  State state_ = State::Playing;
  bool begun_ = false;
  bool played_ = false;
  float delay_ = 0;
  float delayPassed_ = 0;
  float loopTime_ = 0;
  int loops_ = 1;
  int loopsDone_ = 0;
  std::shared_ptr<ObjectHandle> target_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
  std::vector<std::function<void()>> endListeners_;
};

}  // namespace engine

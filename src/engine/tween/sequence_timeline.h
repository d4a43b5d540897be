#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

// The timeline behind a Sequence: nested tweens and callbacks placed at times. It owns its
// nested tweens and drives them; a step that jumps over entries still plays each of them to its
// end, in time order, and runs each callback exactly once per loop.
class SequenceTimeline final : public TweenCore {
 public:
  float Duration() const override { return duration_; }

  // Each of these takes a tween that plays on its own and has not played yet; false otherwise.
  bool Append(std::shared_ptr<TweenCore> tween);
  // At the start time of the last tween appended, joined or inserted.
  bool Join(std::shared_ptr<TweenCore> tween);
  bool Insert(float time, std::shared_ptr<TweenCore> tween);
  void AppendCallback(std::function<void()> callback);
  void AppendInterval(float seconds);

 private:
  struct Entry {
    float start = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool done = false;
  };

  bool Place(float start, std::shared_ptr<TweenCore> tween);
  void Add(Entry entry);
  void Advance(float from, float to) override;
  void JumpToEnd() override;
  void RestartLoop() override;

  std::vector<Entry> entries_;
  float duration_ = 0;
  float lastStart_ = 0;
};

}  // namespace engine

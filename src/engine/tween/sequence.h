#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween_handle.h"

namespace engine {

class SequenceTimeline;

// Handle to a timeline of tweens and callbacks. A tween added to a sequence belongs to it from
// then on: the sequence plays it, and its own handle only observes. Add a tween right after
// creating it (before it plays) and after setting its options; a sequence nested in another one
// takes no more tweens. Any step, however long, plays every tween it passes to its end and runs
// every callback it passes exactly once.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  // A new, empty sequence playing on its own from the next tween update.
  static Sequence Create();

  // After everything added so far.
  Sequence& Append(const TweenHandle& tween);
  // Alongside the last tween appended, joined or inserted.
  Sequence& Join(const TweenHandle& tween);
  // At the given second of the sequence, alongside whatever plays then.
  Sequence& Insert(float time, const TweenHandle& tween);
  // Runs when the sequence reaches the current end. Skipped by Complete.
  Sequence& AppendCallback(std::function<void()> callback);
  // Moves the end on by the given seconds.
  Sequence& AppendInterval(float seconds);

 private:
  explicit Sequence(const std::shared_ptr<SequenceTimeline>& timeline);
  SequenceTimeline* timeline() const;
};

}  // namespace engine

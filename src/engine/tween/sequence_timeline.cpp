#include "engine/tween/sequence_timeline.h"

#include <algorithm>
#include <limits>

#include "engine/platform/log.h"

namespace engine {

namespace {
// Handed to a nested tween at its sequence's loop end so it surely finishes.
constexpr float kToTheEnd = std::numeric_limits<float>::infinity();
}  // namespace

bool SequenceTimeline::Append(std::shared_ptr<TweenCore> tween) {
  return Place(duration_, std::move(tween));
}

bool SequenceTimeline::Join(std::shared_ptr<TweenCore> tween) {
  return Place(lastStart_, std::move(tween));
}

bool SequenceTimeline::Insert(float time, std::shared_ptr<TweenCore> tween) {
  return Place(std::max(0.0f, time), std::move(tween));
}

void SequenceTimeline::AppendCallback(std::function<void()> callback) {
  if (callback) Add(Entry{duration_, nullptr, std::move(callback)});
}

void SequenceTimeline::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
}

bool SequenceTimeline::Place(float start, std::shared_ptr<TweenCore> tween) {
  // Nesting is built bottom up, so a sequence can never end up inside itself.
  if (!tween || tween.get() == this || nested || tween->nested || !tween->IsActive() ||
      tween->HasPlayed()) {
    Log::Error(
        "Sequence: a tween joins one sequence, before it plays, and a nested sequence "
        "takes no more tweens");
    return false;
  }
  tween->nested = true;
  // A nested tween cannot loop forever: the sequence would never end.
  if (tween->loops() < 0) tween->SetLoops(1);
  duration_ = std::max(duration_, start + tween->FullDuration());
  lastStart_ = start;
  Add(Entry{start, std::move(tween), nullptr});
  return true;
}

void SequenceTimeline::Add(Entry entry) {
  // Time order; entries placed at the same time keep the order they were added in.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                             [](float start, const Entry& e) { return start < e.start; });
  entries_.insert(at, std::move(entry));
}

void SequenceTimeline::Advance(float from, float to) {
  const bool loopEnd = to >= duration_;
  // By index: a callback may add entries.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.start > to && !loopEnd) break;
    if (e.done) continue;
    if (e.tween) {
      float dt = loopEnd ? kToTheEnd : to - std::max(from, e.start);
      if (!e.tween->Step(dt)) entries_[i].done = true;
    } else {
      e.done = true;
      auto callback = e.callback;
      callback();
    }
    if (!IsActive()) return;
  }
}

void SequenceTimeline::JumpToEnd() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.done) continue;
    e.done = true;
    if (e.tween) e.tween->Complete(false);
  }
}

void SequenceTimeline::RestartLoop() {
  // Backwards, so the earliest tween of a shared value shows its start last.
  for (size_t i = entries_.size(); i-- > 0;) {
    entries_[i].done = false;
    if (TweenCore* tween = entries_[i].tween.get(); tween && tween->HasPlayed()) tween->Rewind();
  }
}

}  // namespace engine

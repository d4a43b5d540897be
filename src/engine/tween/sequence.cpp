/*
 * Passes each building call on to the timeline that does the placing, and returns the handle so
 * calls can be chained. The handle holds the timeline weakly, so on a default-made handle, or once
 * the timeline has been freed, these calls do nothing.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_timeline.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceTimeline>& timeline) : TweenOptions(timeline) {}

Sequence Sequence::Create() {
  auto timeline = std::make_shared<SequenceTimeline>();
  // The manager's list holds the lasting reference. Without it the timeline would be freed on
  // return, as the handle is weak.
  TweenManager::Add(timeline);
  return Sequence(timeline);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // An empty or expired handle locks to null, which the timeline refuses with a logged error.
  if (SequenceTimeline* t = timeline()) t->Append(tween.core_.lock());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (SequenceTimeline* t = timeline()) t->Join(tween.core_.lock());
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
  if (SequenceTimeline* t = timeline()) t->Insert(time, tween.core_.lock());
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceTimeline* t = timeline()) t->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceTimeline* t = timeline()) t->AppendInterval(seconds);
  return *this;
}

SequenceTimeline* Sequence::timeline() const {
  // Only ever made around a SequenceTimeline (see Create).
  return static_cast<SequenceTimeline*>(core_.lock().get());
}

}  // namespace engine

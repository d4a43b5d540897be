/*
 * Passes the options of a single-value tween on to its Tweener and returns the handle for
 * chaining. Once the tweener is freed, or on a default-made handle, the options are dropped
 * silently.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tweener.h"

namespace engine {

Tween::Tween(const std::shared_ptr<Tweener>& tweener) : TweenOptions(tweener) {}

Tween& Tween::SetEase(Ease ease) {
  if (Tweener* t = tweener()) t->SetEase(ease, EaseParams::DefaultsFor(ease));
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  // Starting from the defaults keeps the ease's own period while the first parameter is replaced.
  EaseParams params = EaseParams::DefaultsFor(ease);
  params.overshootOrAmplitude = overshootOrAmplitude;
  if (Tweener* t = tweener()) t->SetEase(ease, params);
  return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  // Both parameters are given, so no default of the ease is used.
  if (Tweener* t = tweener()) t->SetEase(ease, EaseParams{amplitude, period});
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (Tweener* t = tweener()) t->SetRelative(relative);
  return *this;
}

Tween& Tween::From(bool relative) {
  if (Tweener* t = tweener()) t->MakeFrom(relative);
  return *this;
}

Tweener* Tween::tweener() const {
  // Only ever made around a Tweener (see the constructor).
  return static_cast<Tweener*>(core_.lock().get());
}

}  // namespace engine

#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

// A tween of one value over a fixed duration, shaped by an ease (OutQuad unless set).
class Tweener : public TweenCore {
 public:
  explicit Tweener(float duration) : duration_(duration > 0 ? duration : 0) {}

  float Duration() const override { return duration_; }
  void SetEase(Ease ease, const EaseParams& params) {
    ease_ = ease;
    easeParams_ = params;
  }
  // The end value is an offset from the start value. Set before the tween starts.
  virtual void SetRelative(bool relative) = 0;
  // Shows the given value at once and plays back to the current one (relative: the given value
  // is an offset from the current one).
  virtual void MakeFrom(bool relative) = 0;

 protected:
  // Shows the value at a point of the tween: eased and linear progress, 1 at the end.
  virtual void Apply(float eased, float linear) = 0;

 private:
  void Advance(float from, float to) final;
  void JumpToEnd() final { Show(1); }
  void RestartLoop() final { Show(0); }
  void Show(float linear) { Apply(EvaluateEase(ease_, linear, easeParams_), linear); }

  float duration_;
  Ease ease_ = Ease::OutQuad;
  EaseParams easeParams_ = EaseParams::DefaultsFor(Ease::OutQuad);
};

}  // namespace engine

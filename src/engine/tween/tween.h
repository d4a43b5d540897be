#pragma once

#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Tweener;

// Handle to a single-value tween, made by the Tweens factory functions. Options are set right
// after creation, before the tween first plays.
class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<Tweener>& tweener);

  // Resets the ease's shape parameters to its defaults (see EaseParams).
  Tween& SetEase(Ease ease);
  // Overshoot for Back, amplitude for Elastic, blinks for Flash.
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  Tween& SetEase(Ease ease, float amplitude, float period);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Turns the tween around: the target shows the given value at once and plays back to its
  // current value (relative: the given value is an offset from the current one).
  Tween& From(bool relative = false);

 private:
  Tweener* tweener() const;
};

}  // namespace engine

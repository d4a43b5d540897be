#pragma once

namespace engine {

// Shapes of a tween's progress over time (Robert Penner's easing equations, plus Flash).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // Blinks between the start and the end in straight lines, then settles on the end.
  Flash,
};

// Shape parameters: the overshoot of Back, the amplitude and period of Elastic, the number of
// blinks of Flash. Other eases ignore them.
struct EaseParams {
  float overshootOrAmplitude = 1.70158f;
  float period = 0.3f;

  // Penner's overshoot 1.70158 for Back, amplitude 1 with period 0.3 (0.45 in-out) for Elastic,
  // one blink for Flash.
  static EaseParams DefaultsFor(Ease ease);
};

// Eased progress for linear progress t in [0, 1]: 0 at 0 and 1 at 1 for every ease; Back and
// Elastic leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);
float EvaluateEase(Ease ease, float t, const EaseParams& params);

}  // namespace engine

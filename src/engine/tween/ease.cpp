/*
 * Turns linear progress into eased progress without keeping any state: EvaluateEase switches on
 * the curve, and its short form first fetches that curve's default parameters. Simple formulas
 * stand in the switch, while curves with several pieces or parameters have helpers. In-out curves
 * join two halves at 0.5. Not every curve clamps t, so it should arrive within [0, 1].
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of equal steepness, each shifted to its own low point and lifted so that
// neighbours meet at 1. The second has its low point 0.75 at 1.5 / 2.75, and at 2 / 2.75 it gives
// 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kStep = 2.75f;
  if (t < 1 / kStep) return kScale * t * t;
  if (t < 2 / kStep) {
    t -= 1.5f / kStep;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kStep) {
    t -= 2.25f / kStep;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kStep;
  return kScale * t * t + 0.984375f;
}

float InBounce(float t) {
  // The same curve turned by half a turn, so the small bounces come first.
  return 1 - OutBounce(1 - t);
}

// Penner: an amplitude below 1 is raised to 1, which fixes the phase shift at a quarter period.
float ElasticShift(float& amplitude, float period) {
  // Changes the caller's copy as well, so the wave is computed with the raised amplitude. It also
  // keeps asin's argument at or below 1. A period of 0.3 gives a shift of 0.075.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, EaseParams p) {
  // The ends are returned outright, because the decay factor is still 1/1024 there and the formula
  // would miss 0 slightly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(p.overshootOrAmplitude, p.period);
  t -= 1;
  return -(p.overshootOrAmplitude * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p.period));
}

float OutElastic(float t, EaseParams p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(p.overshootOrAmplitude, p.period);
  // At t = 0 the wave is -1, which the final + 1 cancels; afterwards it dies out around 1.
  return p.overshootOrAmplitude * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p.period) + 1;
}

float InOutElastic(float t, EaseParams p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(p.overshootOrAmplitude, p.period);
  // Progress now runs from -1 to 1. At 0 the wave is -1, so both branches give 0.5 and the halves
  // join.
  t = t * 2 - 1;
  const float wave = p.overshootOrAmplitude * std::sin((t - s) * kTwoPi / p.period);
  if (t < 0) return -0.5f * std::exp2(10 * t) * wave;
  return 0.5f * std::exp2(-10 * t) * wave + 1;
}

float InBack(float t, float s) {
  // Negative while t is below s / (s + 1), about 0.63 for the default overshoot.
  return t * t * ((s + 1) * t - s);
}

float OutBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}

float InOutBack(float t, float s) {
  // Each half uses a larger overshoot than the single curves, about 2.59 for the default. The
  // halves still meet at 0.5 whatever s is.
  s *= 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * InBack(t, s);
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// 2n + 1 straight strokes up and down: odd strokes rise, so the last one ends at 1.
float Flash(float t, float blinks) {
  // Rounded and at least 1, so there are three strokes or more. With one blink, t = 0.4 gives s =
  // 1.2: stroke 1 falls, and the result is 0.8.
  const int strokes = 2 * std::max(1, static_cast<int>(std::lround(blinks))) + 1;
  const float s = t * static_cast<float>(strokes);
  // At t = 1, s equals the number of strokes; the clamp keeps it in the last rising stroke, where
  // along is 1.
  const int stroke = std::clamp(static_cast<int>(s), 0, strokes - 1);
  const float along = s - static_cast<float>(stroke);
  return stroke % 2 == 0 ? along : 1 - along;
}

// For the symmetric polynomial eases: In for the first half, mirrored Out for the second.
float InOutPower(float t, int power) {
  // With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  if (t < 0.5f) return 0.5f * std::pow(2 * t, static_cast<float>(power));
  return 1 - 0.5f * std::pow(2 - 2 * t, static_cast<float>(power));
}

}  // namespace

EaseParams EaseParams::DefaultsFor(Ease ease) {
  // Elastic and Flash need their own values because the struct's defaults suit Back: a plain
  // EaseParams would make Flash round 1.70158 to two blinks.
  switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
      return {1, 0.3f};
    case Ease::InOutElastic:
      return {1, 0.3f * 1.5f};
    case Ease::Flash:
      return {1, 0};
    default:
      return {};
  }
}

float EvaluateEase(Ease ease, float t) {
  return EvaluateEase(ease, t, EaseParams::DefaultsFor(ease));
}

float EvaluateEase(Ease ease, float t, const EaseParams& params) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      // Out curves of this kind are 1 - In(1 - t). The quartic and quintic ones follow the same
      // pattern.
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // The power alone would start at 1/1024, so 0 is returned explicitly; OutExpo does likewise
      // at its end.
      return t <= 0 ? 0 : std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * std::exp2(20 * t - 10);
      return 1 - 0.5f * std::exp2(10 - 20 * t);
    case Ease::InCirc:
      // The max keeps sqrt from returning NaN when t lands slightly above 1.
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
      return 0.5f * (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
    case Ease::InElastic:
      return InElastic(t, params);
    case Ease::OutElastic:
      return OutElastic(t, params);
    case Ease::InOutElastic:
      return InOutElastic(t, params);
    case Ease::InBack:
      return InBack(t, params.overshootOrAmplitude);
    case Ease::OutBack:
      return OutBack(t, params.overshootOrAmplitude);
    case Ease::InOutBack:
      return InOutBack(t, params.overshootOrAmplitude);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a full bounce at double speed and half height; at t = 0.5 the second one
      // starts from 0.5.
      return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    case Ease::Flash:
      return Flash(t, params.overshootOrAmplitude);
  }
  // Reached only by a value outside the enumerators, which is then treated as linear.
  return t;
}

}  // namespace engine

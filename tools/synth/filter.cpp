/*
 * Filters one sample at a time, deriving low-pass, high-pass and band-pass from the same two state
 * variables. SetCutoff replaces the coefficients but keeps that state, so it can be called between
 * samples.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace synth {

Filter::Mode Filter::ParseMode(std::string_view name) {
  if (name == "lowpass") return Mode::kLowpass;
  if (name == "highpass") return Mode::kHighpass;
  if (name == "bandpass") return Mode::kBandpass;
  throw std::runtime_error("unknown filter mode '" + std::string(name) + "'");
}

Filter::Filter(Mode mode, float sampleRate) : mode_(mode), sampleRate_(sampleRate) {
  SetCutoff(1000.0f, 0.707f);
}

void Filter::SetCutoff(float hz, float q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
  // 19845 Hz for a rate of 44100.
  const float clamped = std::clamp(hz, 10.0f, sampleRate_ * 0.45f);
  const float g = std::tan(std::numbers::pi_v<float> * clamped / sampleRate_);
  k_ = 1.0f / std::max(q, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::Process(float input) {
  const float v3 = input - state2_;
  const float v1 = a1_ * state1_ + a2_ * v3;
  const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0f * v1 - state1_;
  state2_ = 2.0f * v2 - state2_;
  switch (mode_) {
    case Mode::kLowpass:
      return v2;
    case Mode::kHighpass:
      // Subtracting the other two outputs means the three modes add up to the input.
      return input - k_ * v1 - v2;
    case Mode::kBandpass:
      return k_ * v1;
  }
  return v2;
}

}  // namespace synth

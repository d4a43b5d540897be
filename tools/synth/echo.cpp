/*
 * Delays the input in a circular buffer and feeds back a low-passed copy, so each repeat loses
 * more treble.
 */
#include "echo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {
constexpr float kRepeatToneHz = 3000.0f;
}

Echo::Echo(const Settings& settings, float sampleRate)
    : line_(std::max<size_t>(1, static_cast<size_t>(settings.seconds * sampleRate)), 0.0f),
      feedback_(std::clamp(settings.feedback, 0.0f, 0.95f)),
      toneCoefficient_(std::exp(-2.0f * std::numbers::pi_v<float> * kRepeatToneHz / sampleRate)) {}

float Echo::Process(float input) {
  const float delayed = line_[position_];
  toneState_ = delayed + (toneState_ - delayed) * toneCoefficient_;
  // Writing after the read makes the delay exactly line_.size() samples. Feedback stays below 1 so
  // repeats die away.
  line_[position_] = input + toneState_ * feedback_;
  position_ = position_ + 1 == line_.size() ? 0 : position_ + 1;
  return toneState_;
}

}  // namespace synth

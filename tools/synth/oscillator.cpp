/*
 * Produces a waveform one sample per call from a phase counted in cycles. Next reads the wave at
 * the shifted phase, rounds off the jumps of saw and square, and then advances the stored phase by
 * the increment alone, so a shift never accumulates.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

// Residual that rounds off a unit step at phase 0 when the phase advances by dt per sample.
float PolyBlep(float t, float dt) {
  // Just after the step the residual goes from -1 back to 0; just before it, the branch below
  // rises from 0 to 1. Both sides of a saw's jump therefore meet at 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Wrap(float phase) {
  return phase - std::floor(phase);
}

}  // namespace

Waveform ParseWaveform(std::string_view name) {
  if (name == "sine") return Waveform::kSine;
  if (name == "triangle") return Waveform::kTriangle;
  if (name == "saw") return Waveform::kSaw;
  if (name == "square") return Waveform::kSquare;
  throw std::runtime_error("unknown waveform '" + std::string(name) + "'");
}

Oscillator::Oscillator(Waveform wave, float pulseWidth, float startPhase)
    : wave_(wave), pulseWidth_(pulseWidth), phase_(Wrap(startPhase)) {}

float Oscillator::Next(float increment, float phaseShift) {
  const float t = phaseShift == 0.0f ? phase_ : Wrap(phase_ + phaseShift);
  float out = 0.0f;
  switch (wave_) {
    case Waveform::kSine:
      out = std::sin(2.0f * std::numbers::pi_v<float> * t);
      break;
    case Waveform::kTriangle:
      out = 4.0f * std::fabs(t - 0.5f) - 1.0f;
      break;
    case Waveform::kSaw:
      out = 2.0f * t - 1.0f - PolyBlep(t, increment);
      break;
    case Waveform::kSquare:
      // The second residual is shifted so that the falling edge at pulseWidth_ lands on its phase
      // 0.
      out = (t < pulseWidth_ ? 1.0f : -1.0f) + PolyBlep(t, increment) -
            PolyBlep(Wrap(t + 1.0f - pulseWidth_), increment);
      // A narrow pulse is lopsided; re-centre it so voices add no DC.
      out -= 2.0f * pulseWidth_ - 1.0f;
      break;
  }
  phase_ += increment;
  // Taking off the floor also covers increments above one cycle.
  if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
  return out;
}

}  // namespace synth

#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr float kSilence = 1e-4f;  // -80 dB

// Per-sample multiplier that falls 60 dB in the given time.
float FallCoefficient(float seconds, float sampleRate) {
  return std::exp(std::log(1e-3f) / std::max(seconds * sampleRate, 1.0f));
}

}  // namespace

Envelope::Envelope(const Settings& settings, float sampleRate)
    : settings_(settings),
      // At least one millisecond of attack: a hard step is an audible click.
      attackStep_(1.0f / std::max(settings.attack * sampleRate, sampleRate * 0.001f)),
      decayCoefficient_(FallCoefficient(settings.decay, sampleRate)),
      releaseCoefficient_(FallCoefficient(settings.release, sampleRate)) {}

void Envelope::Release() {
  stage_ = Stage::kRelease;
}

float Envelope::Next() {
  switch (stage_) {
    case Stage::kAttack:
      level_ += attackStep_;
      if (level_ >= 1.0f) {
        level_ = 1.0f;
        stage_ = Stage::kDecay;
      }
      break;
    case Stage::kDecay:
      level_ = settings_.sustain + (level_ - settings_.sustain) * decayCoefficient_;
      break;
    case Stage::kRelease:
      level_ *= releaseCoefficient_;
      break;
  }
  return level_;
}

bool Envelope::Finished() const {
  if (level_ >= kSilence) return false;
  return stage_ == Stage::kRelease || (stage_ == Stage::kDecay && settings_.sustain < kSilence);
}

}  // namespace synth

#pragma once

namespace synth {

// ADSR with a linear attack and exponential decay and release, the shape struck and blown
// instruments have. Decay and release times are the time a 60 dB fall takes.
class Envelope {
 public:
  struct Settings {
    float attack = 0.005f;
    float decay = 0.3f;
    float sustain = 1.0f;
    float release = 0.2f;
  };

  Envelope(const Settings& settings, float sampleRate);

  void Release();
  float Next();
  float Level() const { return level_; }
  // True once the output has died below audibility and cannot come back.
  bool Finished() const;

 private:
  enum class Stage { kAttack, kDecay, kRelease };

  Settings settings_;
  Stage stage_ = Stage::kAttack;
  float level_ = 0.0f;
  float attackStep_;
  float decayCoefficient_;
  float releaseCoefficient_;
};

}  // namespace synth

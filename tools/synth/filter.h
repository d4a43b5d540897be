#pragma once

#include <string_view>

namespace synth {

// Topology-preserving state-variable filter (Simper's form): stays stable while the cutoff is
// swept every few samples, which plain biquads do not.
class Filter {
 public:
  enum class Mode { kLowpass, kHighpass, kBandpass };

  static Mode ParseMode(std::string_view name);

  Filter(Mode mode, float sampleRate);

  // q is the resonance; 0.707 is flat. The band-pass peak is kept at unity whatever q is.
  void SetCutoff(float hz, float q);
  float Process(float input);

 private:
  Mode mode_;
  float sampleRate_;
  float k_ = 1.414f;
  float a1_ = 0.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float state1_ = 0.0f;
  float state2_ = 0.0f;
};

}  // namespace synth

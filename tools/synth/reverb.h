#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace synth {

// Freeverb-style room: damped comb filters in parallel, then allpasses in series to smear the
// echoes into a tail. Cheap enough to run over a minute of audio in milliseconds.
class Reverb {
 public:
  struct Settings {
    float room = 0.7f;  // 0..1, longer tail
    float damp = 0.4f;  // 0..1, darker tail
  };

  Reverb(const Settings& settings, float sampleRate);

  // Wet signal only; the caller mixes it with the dry one.
  float Process(float input);

 private:
  struct Comb {
    std::vector<float> line;
    size_t position = 0;
    float filtered = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    size_t position = 0;
  };

  std::array<Comb, 6> combs_;
  std::array<Allpass, 3> allpasses_;
  float feedback_;
  float damp_;
};

}  // namespace synth

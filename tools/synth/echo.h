#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Feedback delay whose repeats darken, like tape, so they sit behind the dry sound.
class Echo {
 public:
  struct Settings {
    float seconds = 0.0f;  // 0: no echo
    float feedback = 0.35f;
  };

  Echo(const Settings& settings, float sampleRate);

  // Wet signal only.
  float Process(float input);

 private:
  std::vector<float> line_;
  size_t position_ = 0;
  float feedback_;
  float toneCoefficient_;
  float toneState_ = 0.0f;
};

}  // namespace synth

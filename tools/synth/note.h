#pragma once

#include <cmath>
#include <cstdint>

namespace synth {

// One key press. Voices render at unit velocity; whoever mixes the voice applies velocity.
struct Note {
  double start = 0.0;  // seconds from the start of the clip
  float hz = 440.0f;
  float gate = 0.1f;  // seconds the key is held
  float velocity = 1.0f;
  float glideToHz = 0.0f;  // 0: no glide
  float glideSeconds = 0.0f;
  float glideCurve = 1.0f;  // above 1 the pitch moves fast first, then settles
  uint32_t seed = 1;        // noise seed
};

inline float MidiToHz(float midi) {
  return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

}  // namespace synth

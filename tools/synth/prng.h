#pragma once

#include <cstdint>

namespace synth {

// PCG32: tiny, fast and fully deterministic, so every build renders identical audio.
class Prng {
 public:
  explicit Prng(uint64_t seed);

  uint32_t NextU32();
  // Uniform in [0, 1).
  float NextFloat() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
  // Uniform in [-1, 1): one white-noise sample.
  float NextSigned() { return NextFloat() * 2.0f - 1.0f; }
  float Range(float lo, float hi) { return lo + (hi - lo) * NextFloat(); }

 private:
  uint64_t state_ = 0;
};

}  // namespace synth

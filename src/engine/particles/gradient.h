#pragma once

#include <vector>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A value over normalised time 0..1 from a few keys, linear between them and held outside.
// With no keys it is T(1): white for colours, unit for multipliers.
template <typename T>
struct Gradient {
  struct Key {
    float time = 0.0f;
    T value{};
  };
  // Sorted by time; two to four keys are plenty.
  std::vector<Key> keys;

  T Evaluate(float t) const {
    if (keys.empty()) return T(1.0f);
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key& b = keys[i];
      if (t > b.time) continue;
      const Key& a = keys[i - 1];
      const float span = b.time - a.time;
      return span > 0.0f ? glm::mix(a.value, b.value, (t - a.time) / span) : b.value;
    }
    return keys.back().value;
  }
};

// Colour with alpha, multiplied into the start colour over a particle's life.
using ColorGradient = Gradient<glm::vec4>;
// A multiplier of the start size over a particle's life.
using SizeCurve = Gradient<float>;

}  // namespace engine

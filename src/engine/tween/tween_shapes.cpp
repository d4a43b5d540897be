/*
 * Computes the offsets of punch, shake and jump tweens from a progress of 0 to 1. Punch and jump
 * are plain formulas, while a shake draws its random points once, on construction, and then only
 * interpolates between them.
 */
#include "engine/tween/tween_shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

#include "engine/platform/random.h"

namespace engine {

int TweenShapes::Swings(int vibrato, float duration) {
  // A vibrato of 10 over 0.5 seconds gives 5; over 0.1 seconds it gives 1, raised to 2.
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

float TweenShapes::Punch(float t, int swings, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  // With 2 swings and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 gives -1 * 0.5
  // * 0.25 = -0.125.
  const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t);
  // The (1 - t) decay is exactly 0 at the end, whatever the sine's rounding.
  return (wave < 0 ? wave * elasticity : wave) * (1 - t);
}

float TweenShapes::JumpArc(float t, int jumps) {
  if (t <= 0 || t >= 1 || jumps <= 0) return 0;
  const float along = t * static_cast<float>(jumps);
  // With 2 jumps, t = 0.25 gives u = 0.5, the top of the first arc.
  const float u = along - std::floor(along);
  return 4 * u * (1 - u);
}

ShakePath::ShakePath(const glm::vec3& strength, int swings, float randomness, bool fadeOut) {
  points_.reserve(static_cast<size_t>(swings) + 1);
  points_.emplace_back(0.0f);
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < swings; ++i) {
    // Four swings fade by 0.75, 0.5 and 0.25.
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
    const float radians = glm::radians(angle);
    const glm::vec3 direction(std::cos(radians), std::sin(radians), Random::Range(-1.0f, 1.0f));
    points_.push_back(strength * direction * fade);
    angle += 180 + Random::Range(-randomness, randomness);
  }
  points_.emplace_back(0.0f);
}

glm::vec3 ShakePath::At(float t) const {
  const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
  // At t = 1 this picks the last segment with f = 1, so the point after it exists and the result
  // is the final zero.
  const size_t from = std::min(static_cast<size_t>(along), points_.size() - 2);
  const float f = along - static_cast<float>(from);
  return points_[from] * (1 - f) + points_[from + 1] * f;
}

}  // namespace engine

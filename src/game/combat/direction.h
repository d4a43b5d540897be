#pragma once

#include <glm/glm.hpp>

namespace game {

// Below this length a direction is taken as no direction at all.
inline constexpr float kDirectionEpsilon = 0.00001f;

// The unit vector from from to to, or the zero vector when they (nearly) coincide.
inline glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 delta = to - from;
  const float length = glm::length(delta);
  return length > kDirectionEpsilon ? delta / length : glm::vec3(0.0f);
}

inline glm::vec2 Normalized2D(const glm::vec2& vector) {
  const float length = glm::length(vector);
  return length > kDirectionEpsilon ? vector / length : glm::vec2(0.0f);
}

}  // namespace game

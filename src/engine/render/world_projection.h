#pragma once

#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace engine {

// The orthographic view of a world matrix on the canvas: Z is dropped, so local (x, y) lands on
// canvas (a x + b y + tx, c x + d y + ty).

// Whether world turns nothing (mirroring and scaling aside): its quads stay axis-aligned.
inline bool IsAxisAligned(const glm::mat4& world) {
  // Below this a matrix term counts as zero, against the size of the scale.
  constexpr float kAxisEpsilon = 1e-5f;
  const float size = std::abs(world[0][0]) + std::abs(world[1][1]);
  return std::abs(world[1][0]) <= kAxisEpsilon * size &&
         std::abs(world[0][1]) <= kAxisEpsilon * size;
}

inline glm::vec2 LocalToCanvas(const glm::mat4& world, glm::vec2 local) {
  return {world[0][0] * local.x + world[1][0] * local.y + world[3][0],
          world[0][1] * local.x + world[1][1] * local.y + world[3][1]};
}

// The local point under a canvas point; none when the object is seen edge-on.
inline std::optional<glm::vec2> CanvasToLocal(const glm::mat4& world, glm::vec2 canvas) {
  const float a = world[0][0], b = world[1][0], c = world[0][1], d = world[1][1];
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const glm::vec2 p = canvas - glm::vec2(world[3][0], world[3][1]);
  return glm::vec2((d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det);
}

}  // namespace engine

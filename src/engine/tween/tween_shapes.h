#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// The offsets behind punch, shake and jump tweens. Each is exactly zero at both ends, so those
// tweens finish exactly where they began (or, for a jump, where it lands).
class TweenShapes {
 public:
  // Half-waves a vibration of the given vibrato (per second) makes over a duration; at least 2.
  static int Swings(int vibrato, float duration);
  // A punch's share of its vector at progress t: decaying half-waves round zero, the ones back
  // past zero scaled by elasticity (0: never past zero, 1: as far as forward).
  static float Punch(float t, int swings, float elasticity);
  // Height share of a jump at linear progress t: one arc up to 1 and down per jump.
  static float JumpArc(float t, int jumps);
};

// A random zigzag of offsets within strength on each axis. Each turn heads back across the start,
// off the straight way back by up to `randomness` degrees; with fadeOut the offsets shrink
// towards the end.
class ShakePath {
 public:
  ShakePath(const glm::vec3& strength, int swings, float randomness, bool fadeOut);
  glm::vec3 At(float t) const;

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The game's one random source. The same seed gives the same sequence on every platform, so a
// seeded run (tests, replays) repeats exactly. Seeded from the OS until Seed() is called.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends reachable.
  static float Value();

  static glm::vec2 InsideUnitCircle();
  static glm::vec3 InsideUnitSphere();
  static glm::vec3 OnUnitSphere();
};

}  // namespace engine

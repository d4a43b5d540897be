#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/tween/sequence.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// One pose of a swinging weapon: the local rotation (Euler degrees) and, for a lunge, the local
// position.
struct WeaponPose {
  glm::vec3 rotation{0.0f};
  std::optional<glm::vec3> position;
};

// Euler angles as 0..360 degrees each.
glm::vec3 WrappedEuler(glm::vec3 degrees);

// The swing of the close-combat kinds: to the wind-up pose in windUp seconds (in-cubic), to the
// strike pose in 0.15 s (flash), then atStrike, then back to the rest pose in 0.4 s (linear).
engine::Sequence PlayWeaponSwing(engine::Transform* weapon, const WeaponPose& rest,
                                 const WeaponPose& windUpPose, const WeaponPose& strike,
                                 float windUp, std::function<void()> atStrike);

}  // namespace game

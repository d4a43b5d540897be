/*
 * Turns a gun about the z axis toward a target.
 */
#include "game/combat/gun_turn.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/combat/direction.h"

namespace game {

engine::Tween TurnGun(engine::Transform* gun, const engine::Transform* target, float seconds) {
  const glm::vec3 direction =
      target ? DirectionTo(gun->position(), target->position()) : glm::vec3(0.0f);
  // Measured from the positive x axis: direction (0, 1) gives 90, (-1, 0) gives 180 and the zero
  // vector 0.
  const float angle = glm::degrees(std::atan2(direction.y, direction.x));
  return engine::Tweens::Rotate(gun, {0, 0, angle}, seconds);
}

}  // namespace game

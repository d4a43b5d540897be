#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Turns the gun's world rotation to (0, 0, the angle of the direction to target) in seconds with
// the default ease, the shortest way; no target (or one on the gun itself) turns it to 0.
engine::Tween TurnGun(engine::Transform* gun, const engine::Transform* target, float seconds);

}  // namespace game

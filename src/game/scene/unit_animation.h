#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
}  // namespace engine

namespace game {

// The animator of a unit body: "Idle" (the default), a looping "Walk" while the bool "move" is
// set, and a short "Attack" recoil that returns to what it interrupted. The clips turn the rig's
// joints "leg_back", "leg_front", "torso", "torso/arm_back" and "torso/arm_front" below the body.
// One controller shared by every unit.
std::shared_ptr<const engine::AnimatorController> UnitAnimatorController();

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AnimatorController;
}  // namespace engine

namespace game {

// The animator of a unit body: "Idle" (the default), a looping "Walk" while the bool "move" is
// set, and a short "Attack" recoil that returns to what it interrupted. The clips turn the rig's
// joints "leg_back", "leg_front", "torso", "arm_back" and "arm_front" below each of copies (""
// for the body itself, "HitFlash/" for an overlay that must move with it). Shared per copies.
std::shared_ptr<const engine::AnimatorController> UnitAnimatorController(
    const std::vector<std::string>& copies);

}  // namespace game

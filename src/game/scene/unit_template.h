#pragma once

#include <string>

#include "game/core/enums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A unit's collider radius. It only meets the opposing base's colliders, so it is kept small: a
// crowd of units standing in one another then stays light on the physics broadphase.
inline constexpr float kUnitFootprintRadius = 6;

// The template of a fighting unit under parent, named "_" + name, drawn from the rig in folder
// ("art/units/stone/clubman") or, without a rig, from the folder's icon. attackType picks the
// attack kind; the rig's "attack" picks its poses.
engine::GameObject* BuildUnit(engine::Transform* parent, const std::string& name,
                              const std::string& folder, AttackType attackType);

// The bullet template a unit with the given projectile picture fires; registered on first use.
std::string BulletTemplate(const std::string& sprite);

}  // namespace game

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

// One body part of a unit drawing, as placed in the rest pose.
struct UnitRigPart {
  std::string name;
  // Asset path of the picture.
  std::string sprite;
  glm::vec2 size{0.0f};
  // The joint, as a fraction of the part's box from its bottom-left corner.
  glm::vec2 pivot{0.5f};
  // Where the joint sits, from the unit's root (the centre of its feet), +x forward, +y up.
  glm::vec2 offset{0.0f};
  // The part it hangs from and moves with; empty for a part of the body itself.
  std::string parent;
  // The enemy's picture, if the enemy looks different; its box may differ slightly.
  std::string enemySprite;
  glm::vec2 enemySize{0.0f};
  glm::vec2 enemyPivot{0.5f};
};

// How a unit's parts (assets/art/units/<age>/<unit>/rig.json) make up its body.
struct UnitRig {
  float scale = 1;
  // Of the drawing, before scale.
  float height = 0;
  // The weapon's pose language: "swing", "thrust", "throw", "shoot" or "recoil".
  std::string attack;
  // The weapon's business end, from the root like the offsets.
  glm::vec2 weaponTip{0.0f};
  // Asset path of what the unit shoots or throws; empty for close combat.
  std::string projectile;
  // Back to front.
  std::vector<UnitRigPart> parts;
};

// The built body: each part's joint (a transform that carries its children) and picture.
struct UnitRigBody {
  std::map<std::string, engine::Transform*> joints;
  std::map<std::string, engine::Image*> images;
};

// The rig in folder ("art/units/stone/clubman"), read once per folder; nothing when the file is
// missing or malformed.
std::optional<UnitRig> LoadUnitRig(const std::string& folder);

// The parts under body in their parent hierarchy, each a joint named after the part holding its
// picture ("Image") and its child parts. Within a joint, pictures and child joints follow the
// rig's drawing order as far as the hierarchy allows. Pictures take no presses. The rig's scale is
// the caller's to apply.
UnitRigBody BuildUnitBody(const UnitRig& rig, engine::Transform* body);

}  // namespace game

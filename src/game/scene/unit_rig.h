#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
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
};

// How a unit's parts (assets/art/units/<age>/<unit>/rig.json) make up its body.
struct UnitRig {
  float scale = 1;
  // Back to front.
  std::vector<UnitRigPart> parts;
};

// The rig in folder ("art/units/stone/clubman"), read once per folder; nothing when the file is
// missing or malformed.
std::optional<UnitRig> LoadUnitRig(const std::string& folder);

// The parts as images under body, in drawing order; they take no presses.
void BuildUnitBody(const UnitRig& rig, engine::Transform* body);

}  // namespace game

#pragma once

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "game/combat/attack_animation_base.h"

namespace game {

// The melee swing with a lunge: each rotation step carries the weapon to a position as well.
class HugeAttackAnimation : public AttackAnimationBase {
 public:
  // Recorded at start.
  glm::vec3 weaponStartRotation{0.0f};
  glm::vec3 weaponPrepareRotation{0.0f};
  glm::vec3 weaponFinalRotation{0.0f};
  // Recorded at start.
  glm::vec3 weaponStartPos{0.0f};
  glm::vec3 weaponPreparePos{0.0f};
  glm::vec3 weaponFinalPos{0.0f};

 protected:
  void Start() override;
  engine::Routine AttackRoutine(std::function<void()> endAction) override;
};

}  // namespace game

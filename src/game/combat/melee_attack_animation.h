#pragma once

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "game/combat/attack_animation_base.h"

namespace game {

// A swing: wind-up, strike, and the hit right after the strike if both the target captured at
// the start and the attacker are still active.
class MeleeAttackAnimation : public AttackAnimationBase {
 public:
  // Recorded at start.
  glm::vec3 weaponStartRotation{0.0f};
  glm::vec3 weaponPrepareRotation{0.0f};
  glm::vec3 weaponFinalRotation{0.0f};

 protected:
  void Start() override;
  engine::Routine AttackRoutine(std::function<void()> endAction) override;
};

}  // namespace game

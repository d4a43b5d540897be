#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "game/combat/attack_animation_base.h"

namespace game {

// The weapon itself flies to the target, homing on its current position, and hits on arrival if
// the target captured at the start is still active. A unit switched off while a shot is pending
// delivers the hit at once.
class RangeAttackAnimation : public AttackAnimationBase {
 public:
  static constexpr float kResetDelay = 0.25f;

  // World units per second.
  float weaponSpeed = 900;
  // Recorded at start.
  glm::vec3 weaponStartPosition{0.0f};
  // The hit pending while a shot is under way.
  std::function<void()> action;

 protected:
  void Start() override;
  void OnDisable() override;
  engine::Routine AttackRoutine(std::function<void()> endAction) override;
};

}  // namespace game

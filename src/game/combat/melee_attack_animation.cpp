/*
 * Records the weapon's resting rotation at start and passes three poses to the shared SwingAttack.
 */
#include "game/combat/melee_attack_animation.h"

#include <optional>

#include "engine/scene/transform.h"

namespace game {

void MeleeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (weapon) weaponStartRotation = WrappedEuler(weapon->localEulerAngles());
}

engine::Routine MeleeAttackAnimation::AttackRoutine(std::function<void()> endAction) {
  // The empty optionals leave the position out of each pose, so the swing is given rotations only.
  return SwingAttack(std::move(endAction), {weaponStartRotation, std::nullopt},
                     {weaponPrepareRotation, std::nullopt}, {weaponFinalRotation, std::nullopt});
}

}  // namespace game

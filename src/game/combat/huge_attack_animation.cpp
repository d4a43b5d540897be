/*
 * Records the weapon's resting rotation and position at start, then passes the start, prepare and
 * final poses to the shared SwingAttack, whose routine it returns. Without a weapon the start pose
 * keeps its initial values.
 */
#include "game/combat/huge_attack_animation.h"

#include <optional>

#include "engine/scene/transform.h"

namespace game {

void HugeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (!weapon) return;
  weaponStartRotation = WrappedEuler(weapon->localEulerAngles());
  weaponStartPos = weapon->localPosition();
}

engine::Routine HugeAttackAnimation::AttackRoutine(std::function<void()> endAction) {
  return SwingAttack(std::move(endAction), {weaponStartRotation, weaponStartPos},
                     {weaponPrepareRotation, weaponPreparePos},
                     {weaponFinalRotation, weaponFinalPos});
}

}  // namespace game

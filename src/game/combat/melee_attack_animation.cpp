#include "game/combat/melee_attack_animation.h"

#include <optional>

#include "engine/scene/transform.h"

namespace game {

void MeleeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (weapon) weaponStartRotation = WrappedEuler(weapon->localEulerAngles());
}

void MeleeAttackAnimation::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(SwingAttack(std::move(endAction), {weaponStartRotation, std::nullopt},
                                    {weaponPrepareRotation, std::nullopt},
                                    {weaponFinalRotation, std::nullopt}, atkCor));
}

}  // namespace game

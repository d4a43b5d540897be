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

void HugeAttackAnimation::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(SwingAttack(std::move(endAction), {weaponStartRotation, weaponStartPos},
                                    {weaponPrepareRotation, weaponPreparePos},
                                    {weaponFinalRotation, weaponFinalPos}, atkCor));
}

}  // namespace game

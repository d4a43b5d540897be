#include "game/combat/melee_attack_animation.h"

#include "engine/scene/transform.h"
#include "engine/tween/wait_for.h"
#include "game/combat/unit.h"
#include "game/combat/weapon_swing.h"

namespace game {

void MeleeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (weapon) weaponStartRotation = WrappedEuler(weapon->localEulerAngles());
}

void MeleeAttackAnimation::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(AttackRoutine(std::move(endAction)));
}

engine::Routine MeleeAttackAnimation::AttackRoutine(std::function<void()> endAction) {
  const engine::Ref<Unit> attacker = unit;
  auto strike = Strike(std::move(endAction), attacker);
  const engine::Ref<engine::Transform> target = attacker->TargetTransform();
  const engine::Ref<engine::Transform> own = transform();
  const engine::Sequence swing =
      PlayWeaponSwing(weapon.Get(), {weaponStartRotation, std::nullopt},
                      {weaponPrepareRotation, std::nullopt}, {weaponFinalRotation, std::nullopt},
                      attacker->UnitStats().TimeBeforeAttack, [strike, target, own] {
                        if (IsActive(target.Get()) && IsActive(own.Get())) strike();
                      });
  co_await engine::WaitFor(swing);
  atkCor = {};
}

}  // namespace game

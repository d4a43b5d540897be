#include "game/combat/huge_attack_animation.h"

#include "engine/scene/transform.h"
#include "engine/tween/wait_for.h"
#include "game/combat/unit.h"
#include "game/combat/weapon_swing.h"

namespace game {

void HugeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (!weapon) return;
  weaponStartRotation = WrappedEuler(weapon->localEulerAngles());
  weaponStartPos = weapon->localPosition();
}

void HugeAttackAnimation::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(AttackRoutine(std::move(endAction)));
}

engine::Routine HugeAttackAnimation::AttackRoutine(std::function<void()> endAction) {
  const engine::Ref<Unit> attacker = unit;
  auto strike = Strike(std::move(endAction), attacker);
  const engine::Ref<engine::Transform> target = attacker->TargetTransform();
  const engine::Ref<engine::Transform> own = transform();
  const engine::Sequence swing = PlayWeaponSwing(
      weapon.Get(), {weaponStartRotation, weaponStartPos},
      {weaponPrepareRotation, weaponPreparePos}, {weaponFinalRotation, weaponFinalPos},
      attacker->UnitStats().TimeBeforeAttack, [strike, target, own] {
        if (IsActive(target.Get()) && IsActive(own.Get())) strike();
      });
  co_await engine::WaitFor(swing);
  atkCor = {};
}

}  // namespace game

#include "game/combat/attack_animation_base.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/wait_for.h"
#include "game/combat/unit.h"

namespace game {

void AttackAnimationBase::Start() {
  unit = gameObject()->GetComponent<Unit>();
}

bool AttackAnimationBase::IsActive(const engine::Transform* t) {
  return t && t->gameObject()->activeInHierarchy();
}

engine::Routine AttackAnimationBase::SwingAttack(std::function<void()> endAction, WeaponPose rest,
                                                 WeaponPose windUp, WeaponPose strike,
                                                 engine::RoutineHandle& atkCor) {
  const engine::Ref<Unit> attacker = unit;
  const engine::Ref<engine::Transform> target = attacker->TargetTransform();
  const engine::Ref<engine::Transform> own = transform();
  auto hit = [endAction = std::move(endAction), attacker, target, own] {
    if (!IsActive(target.Get()) || !IsActive(own.Get())) return;
    endAction();
    if (!attacker) return;
    attacker->PlayAttackAnim();
    attacker->PlayAttackSound();
  };
  const engine::Sequence swing = PlayWeaponSwing(weapon.Get(), rest, windUp, strike,
                                                 attacker->UnitStats().TimeBeforeAttack, hit);
  co_await engine::WaitFor(swing);
  atkCor = {};
}

}  // namespace game

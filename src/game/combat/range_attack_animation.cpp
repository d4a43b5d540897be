#include "game/combat/range_attack_animation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/combat/unit.h"

namespace game {

void RangeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (weapon) weaponStartPosition = weapon->localPosition();
}

void RangeAttackAnimation::OnDisable() {
  if (!action) return;
  // Taken out first: the hit may kill units, whose own attacks switch off in turn.
  const std::function<void()> pending = std::move(action);
  action = nullptr;
  // A scene being torn down settles no hits.
  if (!IsDestroying()) pending();
}

engine::Routine RangeAttackAnimation::AttackRoutine(std::function<void()> endAction) {
  action = endAction;
  const engine::Ref<engine::Transform> target = unit->TargetTransform();
  co_await engine::Wait(unit->UnitStats().TimeBeforeAttack);
  unit->PlayAttackAnim();
  unit->PlayAttackSound();
  co_await FlyTo(weapon, target, weaponSpeed);
  if (IsActive(target.Get())) endAction();
  if (weapon) weapon->gameObject()->SetActive(false);
  action = nullptr;
  co_await engine::Wait(kResetDelay);
  if (weapon) {
    weapon->SetLocalPosition(weaponStartPosition);
    weapon->gameObject()->SetActive(true);
  }
}

}  // namespace game

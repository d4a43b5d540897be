#include "game/combat/range_attack_animation.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/combat/direction.h"
#include "game/combat/unit.h"

namespace game {

void RangeAttackAnimation::Start() {
  AttackAnimationBase::Start();
  if (weapon) weaponStartPosition = weapon->localPosition();
}

void RangeAttackAnimation::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(AttackRoutine(std::move(endAction)));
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
  while (target && weapon &&
         glm::distance(weapon->position(), target->position()) >= kArrivalDistance) {
    const glm::vec3 step = DirectionTo(weapon->position(), target->position()) * weaponSpeed *
                           engine::Time::deltaTime();
    weapon->SetPosition(weapon->position() + step);
    co_await engine::NextFrame();
  }
  if (IsActive(target.Get())) endAction();
  if (weapon) weapon->gameObject()->SetActive(false);
  action = nullptr;
  co_await engine::Wait(kResetDelay);
  if (weapon) {
    weapon->SetLocalPosition(weaponStartPosition);
    weapon->gameObject()->SetActive(true);
  }
  atkCor = {};
}

}  // namespace game

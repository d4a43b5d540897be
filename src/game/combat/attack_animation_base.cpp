/*
 * Runs one attack at a time for a unit and offers derived kinds two building blocks, a homing
 * flight and a weapon swing. PlayAttackAnimation starts RunAttack, which waits for the kind's
 * AttackRoutine and then frees atkCor for the next call. The unit is looked up in Start, so
 * earlier calls are ignored.
 */
#include "game/combat/attack_animation_base.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/wait_for.h"
#include "game/combat/direction.h"
#include "game/combat/unit.h"

namespace game {

void AttackAnimationBase::Start() {
  unit = gameObject()->GetComponent<Unit>();
}

void AttackAnimationBase::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(RunAttack(std::move(endAction)));
}

engine::Routine AttackAnimationBase::RunAttack(std::function<void()> endAction) {
  co_await AttackRoutine(std::move(endAction));
  // Cleared here rather than in each kind; while it is set, PlayAttackAnimation refuses new
  // attacks.
  atkCor = {};
}

engine::Routine AttackAnimationBase::FlyTo(engine::Ref<engine::Transform> mover,
                                           engine::Ref<engine::Transform> target, float speed) {
  // Both references are tested again every frame, since either object may vanish during the wait.
  // At speed 300 and a 0.02 s frame a step is 6 units: from 31 away it goes to 25, then 19, and
  // stops.
  while (mover && target &&
         glm::distance(mover->position(), target->position()) >= kArrivalDistance) {
    const glm::vec3 step =
        DirectionTo(mover->position(), target->position()) * speed * engine::Time::deltaTime();
    mover->SetPosition(mover->position() + step);
    co_await engine::NextFrame();
  }
}

bool AttackAnimationBase::IsActive(const engine::Transform* t) {
  return t && t->gameObject()->activeInHierarchy();
}

engine::Routine AttackAnimationBase::SwingAttack(std::function<void()> endAction, WeaponPose rest,
                                                 WeaponPose windUp, WeaponPose strike) {
  const engine::Ref<Unit> attacker = unit;
  const engine::Ref<engine::Transform> target = attacker->TargetTransform();
  const engine::Ref<engine::Transform> own = transform();
  auto hit = [endAction = std::move(endAction), attacker, target, own] {
    // A failed check drops the whole strike: no hit, no attack state, no sound.
    if (!IsActive(target.Get()) || !IsActive(own.Get())) return;
    endAction();
    if (!attacker) return;
    attacker->PlayAttackAnim();
    attacker->PlayAttackSound();
  };
  const engine::Sequence swing = PlayWeaponSwing(weapon.Get(), rest, windUp, strike,
                                                 attacker->UnitStats().TimeBeforeAttack, hit);
  co_await engine::WaitFor(swing);
}

}  // namespace game

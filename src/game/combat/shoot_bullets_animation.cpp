/*
 * Runs one bullet attack as a routine: it places a bullet at the fire point, waits for the gun to
 * turn, flies the bullet to the target, then settles the hit, destroys the bullet and stops the
 * effect.
 */
#include "game/combat/shoot_bullets_animation.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/wait_for.h"
#include "game/combat/gun_turn.h"
#include "game/combat/unit.h"
#include "game/core/templates.h"

namespace game {

engine::Routine ShootBulletsAnimation::AttackRoutine(std::function<void()> endAction) {
  if (shootFx) shootFx->Play();
  unit->PlayAttackAnim();
  unit->PlayAttackSound();
  engine::GameObject* created = Templates::Instantiate(bulletRef, transform());
  const engine::Ref<engine::Transform> bullet = created ? created->transform() : nullptr;
  if (bullet && firePoint) {
    bullet->SetPosition(firePoint->position());
    bullet->SetRotation(firePoint->rotation());
  }
  // Captured once, before any wait, so the turn, the flight and the hit check all concern the same
  // target.
  const engine::Ref<engine::Transform> target = unit->TargetTransform();
  co_await engine::WaitFor(TurnGun(weapon.Get(), target.Get(), kTurnDuration));
  co_await FlyTo(bullet, target, bulletSpeed);
  if (IsActive(target.Get())) endAction();
  if (bullet) engine::GameObject::Destroy(bullet->gameObject());
  if (shootFx) shootFx->Stop();
}

}  // namespace game

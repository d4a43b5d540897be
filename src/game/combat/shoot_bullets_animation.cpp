#include "game/combat/shoot_bullets_animation.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/wait_for.h"
#include "game/combat/direction.h"
#include "game/combat/gun_turn.h"
#include "game/combat/unit.h"
#include "game/scene/templates.h"

namespace game {

void ShootBulletsAnimation::PlayAttackAnimation(std::function<void()> endAction) {
  if (atkCor || !unit || !weapon) return;
  atkCor = StartRoutine(AttackRoutine(std::move(endAction)));
}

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
  const engine::Ref<engine::Transform> target = unit->TargetTransform();
  co_await engine::WaitFor(TurnGun(weapon.Get(), target.Get(), kTurnDuration));
  while (bullet && target &&
         glm::distance(bullet->position(), target->position()) >= kArrivalDistance) {
    const glm::vec3 step = DirectionTo(bullet->position(), target->position()) * bulletSpeed *
                           engine::Time::deltaTime();
    bullet->SetPosition(bullet->position() + step);
    co_await engine::NextFrame();
  }
  if (IsActive(target.Get())) endAction();
  if (bullet) engine::GameObject::Destroy(bullet->gameObject());
  atkCor = {};
  if (shootFx) shootFx->Stop();
}

}  // namespace game

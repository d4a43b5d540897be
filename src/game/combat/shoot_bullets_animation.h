#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/combat/attack_animation_base.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// A gun that turns toward the target and fires a bullet, which flies to the target's current
// position and hits on arrival if the target captured at the shot is still active. The bullet is
// the unit's child: a unit switched off mid-flight takes its bullet with it, and delivers nothing.
class ShootBulletsAnimation : public AttackAnimationBase {
 public:
  static constexpr float kTurnDuration = 0.1f;

  // Optional muzzle effect.
  engine::Ref<engine::ParticleSystem> shootFx;
  engine::Ref<engine::Transform> firePoint;
  // Template name of the bullet.
  std::string bulletRef;
  // World units per second.
  float bulletSpeed = 1600;

 protected:
  engine::Routine AttackRoutine(std::function<void()> endAction) override;
};

}  // namespace game

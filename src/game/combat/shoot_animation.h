#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/combat/attack_animation_base.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// A gun that turns toward the target in 0.1 s; the hit lands when the turn ends, whatever has
// become of the target meanwhile. No projectile.
class ShootAnimation : public AttackAnimationBase {
 public:
  static constexpr float kTurnDuration = 0.1f;

  // The muzzle effect; required.
  engine::Ref<engine::ParticleSystem> shootFx;

 protected:
  engine::Routine AttackRoutine(std::function<void()> endAction) override;
};

}  // namespace game

/*
 * Runs one gun attack as a routine: effect, animation and sound start first, then the routine
 * waits out the gun's turn and calls the hit callback.
 */
#include "game/combat/shoot_animation.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/wait_for.h"
#include "game/combat/gun_turn.h"
#include "game/combat/unit.h"

namespace game {

engine::Routine ShootAnimation::AttackRoutine(std::function<void()> endAction) {
  if (shootFx) shootFx->Play();
  unit->PlayAttackAnim();
  unit->PlayAttackSound();
  co_await engine::WaitFor(TurnGun(weapon.Get(), unit->TargetTransform(), kTurnDuration));
  endAction();
  if (shootFx) shootFx->Stop();
}

}  // namespace game

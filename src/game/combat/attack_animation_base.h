#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/combat/weapon_swing.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Unit;

// A unit's attack kind: animates the weapon and decides when, and whether, the hit lands. One
// attack runs at a time; calls while it runs are ignored.
class AttackAnimationBase : public engine::Behaviour {
 public:
  // The owning unit, found on the same object when the component starts.
  engine::Ref<Unit> unit;
  // Set on the template.
  engine::Ref<engine::Transform> weapon;
  // The attack under way; empty between attacks.
  engine::RoutineHandle atkCor;

  // endAction is the hit; the kind runs it at its moment, or never. Ignored while an attack runs,
  // and without a unit or a weapon.
  void PlayAttackAnimation(std::function<void()> endAction);

 protected:
  // Within a projectile hit this close to the target's position counts as arrived.
  static constexpr float kArrivalDistance = 20;

  void Start() override;
  // One attack of the kind, from the call to the moment the next may start.
  virtual engine::Routine AttackRoutine(std::function<void()> endAction) = 0;
  // Moves mover toward target's current position at speed world units per second until it is
  // within kArrivalDistance, or either is gone.
  static engine::Routine FlyTo(engine::Ref<engine::Transform> mover,
                               engine::Ref<engine::Transform> target, float speed);
  // The object of t is active in the scene.
  static bool IsActive(const engine::Transform* t);
  // The close-combat attack: the weapon swings through the poses; at the strike, if the target
  // captured now and the attacker are both still active, the hit lands, then the attacker's
  // "Attack" state and hit sound. Ends when the swing has returned.
  engine::Routine SwingAttack(std::function<void()> endAction, WeaponPose rest, WeaponPose windUp,
                              WeaponPose strike);

 private:
  engine::Routine RunAttack(std::function<void()> endAction);
};

}  // namespace game

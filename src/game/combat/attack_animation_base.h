#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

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

  // endAction is the hit; the kind runs it at its moment, or never.
  virtual void PlayAttackAnimation(std::function<void()> endAction) = 0;

 protected:
  void Start() override;
  // The object of t is active in the scene.
  static bool IsActive(const engine::Transform* t);
  // The close-combat strike: the hit, then the attacker's "Attack" state and hit sound.
  static std::function<void()> Strike(std::function<void()> endAction,
                                      const engine::Ref<Unit>& attacker);
};

}  // namespace game

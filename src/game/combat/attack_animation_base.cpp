#include "game/combat/attack_animation_base.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/combat/unit.h"

namespace game {

void AttackAnimationBase::Start() {
  unit = gameObject()->GetComponent<Unit>();
}

bool AttackAnimationBase::IsActive(const engine::Transform* t) {
  return t && t->gameObject()->activeInHierarchy();
}

std::function<void()> AttackAnimationBase::Strike(std::function<void()> endAction,
                                                  const engine::Ref<Unit>& attacker) {
  return [endAction = std::move(endAction), attacker] {
    endAction();
    if (!attacker) return;
    attacker->PlayAttackAnim();
    attacker->PlayAttackSound();
  };
}

}  // namespace game

/*
 * Stores health and maximum; a hit is announced before it is subtracted, so listeners receive the
 * old health.
 */
#include "game/combat/health_controller.h"

#include <algorithm>

namespace game {

void HealthController::SetHealth(float newMaxHealth, float newHealth) {
  maxHealth = newMaxHealth;
  health = newHealth;
  onHealthChanged_.Invoke();
}

void HealthController::TakeDamage(float damage) {
  onTakeDamage_.Invoke(damage, health);
  // A hit of 30 on 20 leaves 0, not -10.
  health = std::max(health - damage, 0.0f);
  onHealthChanged_.Invoke();
}

}  // namespace game

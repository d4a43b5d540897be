#include "game/combat/health_controller.h"

#include <algorithm>

namespace game {

void HealthController::SetHealth(float newMaxHealth, float newHealth) {
  maxHealth = newMaxHealth;
  health = newHealth;
}

void HealthController::TakeDamage(float damage) {
  onTakeDamage_.Invoke(damage, health);
  health = std::max(health - damage, 0.0f);
}

}  // namespace game

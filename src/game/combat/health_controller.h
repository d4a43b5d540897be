#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace game {

// The health store of a unit or a base. It has no death logic: its owner checks the health after
// every hit.
class HealthController : public engine::Behaviour {
 public:
  // Raised at the start of every hit with the damage and the health before it.
  engine::Event<float, float>& OnTakeDamage() { return onTakeDamage_; }
  // Raised after every change of the figures: a hit has landed or they were set.
  engine::Event<>& OnHealthChanged() { return onHealthChanged_; }

  float Health() const { return health; }
  float MaxHealth() const { return maxHealth; }
  void SetHealth(float newMaxHealth, float newHealth);
  // Never raises the health; floors it at 0.
  void TakeDamage(float damage);

 private:
  engine::Event<float, float> onTakeDamage_;
  engine::Event<> onHealthChanged_;
  float maxHealth = 0;
  float health = 0;
};

}  // namespace game

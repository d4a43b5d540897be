#pragma once

namespace game {

// What an attack can hit: units and bases.
class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void TakeDamage(float damage) = 0;
  virtual void Die() = 0;
};

}  // namespace game

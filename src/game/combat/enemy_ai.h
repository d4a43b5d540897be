#pragma once

#include "game/combat/wave_spawner.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

struct EnemyAIData;

// The enemy's wave spawner of a default-mode battle: the wave spawner playing the location's set
// of CoreScriptable::WavesDatas from the enemy age's roster, 0.15 s between units, the battle
// decided at the bases. Adds the member "enemyAI" to the automation dump.
class EnemyAI : public WaveSpawner {
 public:
  EnemyAI();

  // A location's spawner under parent (the battlefield), carrying the location's wave set; the
  // level flow calls Init() on it right away.
  static EnemyAI* Create(const EnemyAIData& data, engine::Transform* parent);
};

}  // namespace game

#pragma once

#include "engine/physics/physics_2d.h"

namespace game {

// The physics layers of the battlefield. Units pass through each other: a side's own so a lane
// never jams, opposing ones because they stop at attack range (every radius is wider than two
// bodies) and would only pay for contact pairs that never touch. A base blocks only the opposing
// side's units, so a side's own units leave their base freely from the spawn point beside it.
inline constexpr int kPlayerUnitsLayer = 8;
inline constexpr int kEnemyUnitsLayer = 9;
inline constexpr int kPlayerBaseLayer = 10;
inline constexpr int kEnemyBaseLayer = 11;

// The layer of a unit's colliders by its side.
inline constexpr int UnitLayer(bool playerUnit) {
  return playerUnit ? kPlayerUnitsLayer : kEnemyUnitsLayer;
}

// The layer of a base's colliders by its side.
inline constexpr int BaseLayer(bool playerUnit) {
  return playerUnit ? kPlayerBaseLayer : kEnemyBaseLayer;
}

// Installs the battlefield's collision rules; the scene calls it whenever it is built (the rules
// are engine-wide and reset when the application shuts down).
inline void SetUpBattleLayerCollisions() {
  using engine::Physics2D;
  Physics2D::IgnoreLayerCollision(kPlayerUnitsLayer, kPlayerUnitsLayer);
  Physics2D::IgnoreLayerCollision(kEnemyUnitsLayer, kEnemyUnitsLayer);
  Physics2D::IgnoreLayerCollision(kPlayerUnitsLayer, kEnemyUnitsLayer);
  Physics2D::IgnoreLayerCollision(kPlayerBaseLayer, kPlayerUnitsLayer);
  Physics2D::IgnoreLayerCollision(kEnemyBaseLayer, kEnemyUnitsLayer);
  Physics2D::IgnoreLayerCollision(kPlayerBaseLayer, kEnemyBaseLayer);
}

}  // namespace game

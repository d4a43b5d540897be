#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class FoodGenerator;

// Where one game mode's units are created and what pays for them.
struct GameModeUnitsData {
  // Parent of every spawned unit; its children are drawn in height order.
  engine::Ref<engine::Transform> UnitsParent;
  engine::Ref<engine::Transform> PlayerSpawnPoint;
  // An enemy appears at one of these, chosen at random.
  std::vector<engine::Ref<engine::Transform>> EnemiesSpawnPoints;
  engine::Ref<game::FoodGenerator> FoodGenerator;
};

}  // namespace game

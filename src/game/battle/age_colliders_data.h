#pragma once

#include "engine/core/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The collider sets of the player's and the enemy's base as built in one age. Only the player's
// age's player set and the chosen location's enemy set are active.
struct AgeCollidersData {
  engine::Ref<engine::GameObject> playerColliders;
  engine::Ref<engine::GameObject> enemyColliders;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/battle/age_colliders_data.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BattleField;
struct GameConfig;
class Home;

// One game mode's battlefield: background, lanes, both bases (the enemy's may be absent), spawn
// points, the units parent and the death-marks parent.
struct Battlefield {
  BattleField* field = nullptr;
  std::vector<engine::Transform*> lanes;
  Home* playerHome = nullptr;
  Home* enemyHome = nullptr;
  engine::Transform* playerSpawnPoint = nullptr;
  std::vector<engine::Transform*> enemySpawnPoints;
  engine::Transform* unitsParent = nullptr;
  engine::Transform* diePlacesParent = nullptr;
};

// The battlefields of both game modes, drawn beneath the menu; the default one doubles as the
// battle tab's preview of the chosen location.
struct Battlefields {
  Battlefield defaultMode;
  Battlefield zombieMode;
  // The default battlefield's base colliders, one entry per configured age.
  std::vector<AgeCollidersData> ageColliders;
};

Battlefields BuildBattlefields(const GameConfig& config);

}  // namespace game

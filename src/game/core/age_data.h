#pragma once

#include <string>
#include <vector>

#include "game/core/unit_data.h"

namespace game {

// What the scene needs to build a location's enemy wave spawner.
struct EnemyAIData {
  // Index into CoreScriptable::WavesDatas; -1 for a spawner without waves.
  int waveDataIndex = -1;
};

// The battle location of an age.
struct LocationData {
  // Sprite name of the battlefield background.
  std::string background;
  EnemyAIData enemyAI;
};

// One age: the player's age i and battle location i (whose enemy is age i).
struct AgeData {
  std::string ageName;
  // In card order. Entry 0 is the starting unit: bought from the start, its icon stands for the
  // age and its food price sets a battle's starting food.
  std::vector<UnitData> unitDatas;
  game::LocationData locationData;
  // Sprite names of the two layers of a base built in this age.
  std::string homeBack;
  std::string homeFront;
  float enemyHealth = 0;
};

}  // namespace game

#pragma once

#include <vector>

namespace game {

// One wave: wait delay seconds (after the previous wave), then spawn units in order.
struct SpawnInfo {
  float delay = 0;
  // Indexes into the enemy age's roster, or into the zombie roster for zombie waves.
  std::vector<int> units;
};

// A wave set. The spawners never spawn the last entry of a set of two or more: it only closes
// the list.
struct WaveData {
  std::vector<SpawnInfo> waves;
};

}  // namespace game

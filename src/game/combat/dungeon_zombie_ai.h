#pragma once

#include "game/combat/wave_spawner.h"

namespace game {

// The enemy side of a zombie dungeon: the wave spawner playing the difficulty's set of
// CoreScriptable::ZombieWavesDatas from the zombie roster, 0.1 s between units, keeping the
// zombies it spawned and winning the battle for the player once every wave is out and every one
// of them has fallen. Created under the battlefield from the template
// CoreScriptable::DungeonZombieAI when the dungeon battle starts. Adds the member "zombieAI" to
// the automation dump.
class DungeonZombieAI : public WaveSpawner {
 public:
  DungeonZombieAI();
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/core/wave_data.h"

namespace game {

class Unit;

// The enemy side of a zombie dungeon: plays one zombie wave set like the default mode's spawner,
// keeps the zombies it spawned, and wins the battle for the player once every wave is out and
// every one of them has fallen. Created under the battlefield when the dungeon battle starts.
class DungeonZombieAI : public engine::Behaviour {
 public:
  // The entry of CoreScriptable::ZombieWavesDatas to play; -1 for none. Set before Init.
  int waveDataIndex = -1;

  // Reads the wave set and starts the countdown to wave 0; with no set, nothing is ever spawned
  // and the battle is never won here. Adds the member "zombieAI" to the automation dump.
  void Init();
  // Subscribed to LevelManager::OnLevelComplete by Init: no further wave starts, but a wave being
  // spawned still completes.
  void PostBattleState(bool win);
  // Starts spawning the next wave unless one is being spawned.
  void SpawnWave();
  // The death action of every spawned zombie.
  void RemoveKilledEnemy(Unit* killedUnit);

  const std::vector<SpawnInfo>& waves() const { return waves_; }
  // The next wave to spawn.
  int waveIndex() const { return waveIndex_; }
  // Seconds left before the next wave.
  float timer() const { return timer_; }
  bool inited() const { return inited_; }
  const engine::RoutineHandle& spawnCor() const { return spawnCor_; }
  // Started once, when the last zombie has fallen with every wave spawned.
  const engine::RoutineHandle& endCor() const { return endCor_; }
  // The spawned zombies still alive.
  const std::vector<engine::Ref<Unit>>& SpawnedUnits() const { return spawnedUnits_; }
  // Waves remain to be spawned.
  bool Spawning() const { return spawning_; }
  // The victory routine has started; never cleared.
  bool Won() const { return won_; }

 protected:
  void Update() override;

 private:
  engine::Routine SpawnRoutine();
  engine::Routine VictoryRoutine();
  // Starts the victory routine when nothing is left to spawn or to kill.
  void CheckVictory();

  std::vector<SpawnInfo> waves_;
  int waveIndex_ = 0;
  float timer_ = 0;
  bool inited_ = false;
  engine::RoutineHandle spawnCor_;
  engine::RoutineHandle endCor_;
  std::vector<engine::Ref<Unit>> spawnedUnits_;
  bool spawning_ = false;
  // The guard against a second victory: endCor_ reads empty again once its routine has ended.
  bool won_ = false;
  engine::Subscription levelComplete_;
  engine::Subscription dump_;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/core/wave_data.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

struct EnemyAIData;

// The enemy's wave spawner of a default-mode battle. Created under the battlefield and
// initialised at once when the battle starts; it plays one wave set of the configuration, wave by
// wave, each after its delay in scaled game time, and stops when the battle ends or the set runs
// out. Of a set of two or more waves the last is never spawned: it only closes the list.
class EnemyAI : public engine::Behaviour {
 public:
  // A location's spawner under parent (the battlefield), carrying the location's wave set; the
  // level flow calls Init() on it right away.
  static EnemyAI* Create(const EnemyAIData& data, engine::Transform* parent);

  // The entry of CoreScriptable::WavesDatas to play; -1 for none.
  int waveDataIndex = -1;

  // Reads the wave set and starts the countdown to wave 0; with no set, the spawner stays idle
  // for the whole battle. Adds the member "enemyAI" to the automation dump.
  void Init();
  // Subscribed to LevelManager::OnLevelComplete by Init: no further wave starts, but a wave being
  // spawned still completes.
  void PostBattleState(bool win);
  // Starts spawning the next wave unless one is being spawned.
  void SpawnWave();

  const std::vector<SpawnInfo>& waves() const { return waves_; }
  // The next wave to spawn.
  int waveIndex() const { return waveIndex_; }
  // Seconds left before the next wave.
  float timer() const { return timer_; }
  // The spawner is counting down or spawning.
  bool inited() const { return inited_; }
  // The wave being spawned; not running while counting down.
  const engine::RoutineHandle& spawnCor() const { return spawnCor_; }

 protected:
  void Update() override;

 private:
  engine::Routine SpawnRoutine();

  std::vector<SpawnInfo> waves_;
  int waveIndex_ = 0;
  float timer_ = 0;
  bool inited_ = false;
  engine::RoutineHandle spawnCor_;
  engine::Subscription levelComplete_;
  engine::Subscription dump_;
};

}  // namespace game

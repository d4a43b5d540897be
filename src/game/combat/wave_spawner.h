#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/core/wave_data.h"

namespace game {

struct CoreScriptable;
class Unit;
struct UnitData;

// What sets one mode's waves apart; the countdown and the spawning are the same for both.
struct WaveRules {
  // The member the spawner adds to the automation dump.
  const char* dumpName;
  // How the error log names a wave set, "wave set" or "zombie wave set".
  const char* setName;
  // Game seconds between two units of a wave.
  float unitInterval;
  // The configuration's wave sets this mode plays from.
  std::vector<WaveData> CoreScriptable::*waveSets;
  // The unit a wave's index names, or nullptr (logged) when the roster has no such unit.
  const UnitData* (*unitAt)(int index);
  // The player wins here once every wave is out and every unit spawned has fallen (a zombie
  // dungeon); otherwise the battle is decided at the bases alone.
  bool clearingWins;
};

// The enemy's wave spawner, for either mode. Created under the battlefield when the battle
// starts and initialised at once; it plays one wave set of the configuration, wave by wave, each
// after its delay in scaled game time, and stops when the battle ends or the set runs out. Of a
// set of two or more waves the last is never spawned: it only closes the list. Under rules that
// let clearing win, it keeps the units it spawned and raises BattleOutcome::WavesBeaten once
// every wave is out and every one of them has fallen, then BattleOutcome::EndPlayed a second
// later.
class WaveSpawner : public engine::Behaviour {
 public:
  // The entry of the rules' wave sets to play; -1 for none. Set before Init.
  int waveDataIndex = -1;

  // Reads the wave set and starts the countdown to wave 0; with no set the spawner stays idle
  // for the whole battle (and a clearing win never comes). Adds the rules' dump member.
  void Init();
  // Heard from the battle's end: no further wave starts, but a wave being spawned completes.
  void PostBattleState(bool win);
  // Starts spawning the next wave unless one is being spawned.
  void SpawnWave();
  // The death action of every unit kept for a clearing win.
  void RemoveKilledEnemy(Unit* killedUnit);

  const WaveRules& rules() const { return rules_; }
  const std::vector<SpawnInfo>& waves() const { return waves_; }
  // The next wave to spawn.
  int waveIndex() const { return waveIndex_; }
  // Seconds left before the next wave.
  float timer() const { return timer_; }
  // The spawner is counting down or spawning: waves remain and the battle goes on.
  bool inited() const { return playing_ && wavesLeft_; }
  // Waves remain to be spawned, whether or not the battle still goes on.
  bool Spawning() const { return wavesLeft_; }
  // The wave being spawned; not running while counting down.
  const engine::RoutineHandle& spawnCor() const { return spawnCor_; }
  // Started once, when the last kept unit has fallen with every wave spawned.
  const engine::RoutineHandle& endCor() const { return endCor_; }
  // The units kept for a clearing win that are still alive.
  const std::vector<engine::Ref<Unit>>& SpawnedUnits() const { return spawnedUnits_; }
  // The clearing win has been raised; never cleared.
  bool Won() const { return won_; }

 protected:
  explicit WaveSpawner(const WaveRules& rules) : rules_(rules) {}

  void Update() override;

 private:
  engine::Routine SpawnRoutine();
  engine::Routine VictoryRoutine();
  // Keeps a spawned unit for a clearing win.
  void Keep(Unit* unit);
  // Starts the victory routine when nothing is left to spawn or to kill.
  void CheckVictory();

  const WaveRules& rules_;
  std::vector<SpawnInfo> waves_;
  int waveIndex_ = 0;
  float timer_ = 0;
  // A wave set was accepted and the battle has not ended.
  bool playing_ = false;
  bool wavesLeft_ = false;
  engine::RoutineHandle spawnCor_;
  engine::RoutineHandle endCor_;
  std::vector<engine::Ref<Unit>> spawnedUnits_;
  // The guard against a second victory: endCor_ reads empty again once its routine has ended.
  bool won_ = false;
  engine::Subscription levelComplete_;
  engine::Subscription dump_;
};

}  // namespace game

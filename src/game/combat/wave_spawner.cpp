#include "game/combat/wave_spawner.h"

#include <algorithm>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "game/battle/level_flow.h"
#include "game/battle/units_manager.h"
#include "game/combat/battle_outcome.h"
#include "game/combat/unit.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"

namespace game {

namespace {

// Between the last kept unit's fall and the end window.
constexpr float kVictoryDelay = 1.0f;

// Each mode's dump keeps the fields its own readers know: "spawning" is a wave coming out for
// the campaign's spawner and waves remaining for the dungeon's.
nlohmann::ordered_json DumpState(const WaveSpawner& spawner) {
  nlohmann::ordered_json state = {{"waveDataIndex", spawner.waveDataIndex},
                                  {"waves", spawner.waves().size()},
                                  {"waveIndex", spawner.waveIndex()},
                                  {"timer", spawner.timer()}};
  if (!spawner.rules().clearingWins) {
    state["inited"] = spawner.inited();
    state["spawning"] = static_cast<bool>(spawner.spawnCor());
    return state;
  }
  state["spawning"] = spawner.Spawning();
  state["alive"] = spawner.SpawnedUnits().size();
  state["won"] = spawner.Won();
  return state;
}

}  // namespace

void WaveSpawner::Init() {
  dump_ = engine::DumpRegistry::Add(rules_.dumpName, [this] { return DumpState(*this); });
  if (waveDataIndex == -1) return;
  const CoreScriptable* core = CurrentCore();
  const std::vector<WaveData>* sets = core ? &(core->*rules_.waveSets) : nullptr;
  // The loader vouches for the configured index, not for the difficulty a save asks for; a set
  // that is missing or empty would leave nothing to count down to.
  if (!sets || waveDataIndex < 0 || static_cast<std::size_t>(waveDataIndex) >= sets->size() ||
      (*sets)[static_cast<std::size_t>(waveDataIndex)].waves.empty()) {
    engine::Log::Error("no {} {} to play", rules_.setName, waveDataIndex);
    return;
  }
  waves_ = (*sets)[static_cast<std::size_t>(waveDataIndex)].waves;
  timer_ = waves_[0].delay;
  playing_ = true;
  wavesLeft_ = true;
  levelComplete_ = LevelEvents::BattleEnded().Subscribe([this](bool win) { PostBattleState(win); });
}

void WaveSpawner::Update() {
  if (!inited()) return;
  timer_ -= engine::Time::deltaTime();
  if (timer_ <= 0) SpawnWave();
}

void WaveSpawner::SpawnWave() {
  if (spawnCor_ || static_cast<std::size_t>(waveIndex_) >= waves_.size()) return;
  spawnCor_ = StartRoutine(SpawnRoutine());
}

engine::Routine WaveSpawner::SpawnRoutine() {
  // A copy: the wave list must not change under a routine that outlives this frame.
  const std::vector<int> units = waves_[static_cast<std::size_t>(waveIndex_)].units;
  for (const int index : units) {
    UnitsManager* manager = UnitsManager::Instance();
    const UnitData* data = rules_.unitAt(index);
    if (Unit* unit = manager && data ? manager->EnemyUnit(*data, nullptr) : nullptr) Keep(unit);
    co_await engine::Wait(rules_.unitInterval);
  }
  ++waveIndex_;
  const int count = static_cast<int>(waves_.size());
  if (waveIndex_ >= count - 1) wavesLeft_ = false;
  if (waveIndex_ < count) timer_ = waves_[static_cast<std::size_t>(waveIndex_)].delay;
  spawnCor_ = {};
  // The last units may have fallen during the final wave's spawn waits, while waves still
  // remained: nothing else would look again.
  CheckVictory();
}

void WaveSpawner::Keep(Unit* unit) {
  if (!rules_.clearingWins) return;
  const engine::Ref<WaveSpawner> self(this);
  unit->DieAction = [self, unit] {
    if (self) self->RemoveKilledEnemy(unit);
  };
  spawnedUnits_.emplace_back(unit);
}

void WaveSpawner::RemoveKilledEnemy(Unit* killedUnit) {
  std::erase_if(spawnedUnits_, [killedUnit](const engine::Ref<Unit>& unit) {
    return !unit || unit == killedUnit;
  });
  CheckVictory();
}

void WaveSpawner::CheckVictory() {
  // A battle already over (the player's base fell) is not won after all.
  if (!rules_.clearingWins || won_ || !playing_ || wavesLeft_ || !spawnedUnits_.empty()) return;
  won_ = true;
  endCor_ = StartRoutine(VictoryRoutine());
}

engine::Routine WaveSpawner::VictoryRoutine() {
  BattleOutcome::WavesBeaten().Invoke();
  co_await engine::Wait(kVictoryDelay);
  BattleOutcome::EndPlayed().Invoke();
}

void WaveSpawner::PostBattleState(bool /*win*/) {
  playing_ = false;
}

}  // namespace game

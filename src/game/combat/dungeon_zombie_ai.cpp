#include "game/combat/dungeon_zombie_ai.h"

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

constexpr float kUnitInterval = 0.1f;
// Between the last zombie's fall and the end window.
constexpr float kVictoryDelay = 1.0f;

// The zombie at index of the roster, or nullptr (logged) when there is none.
const UnitData* ZombieData(int index) {
  const CoreScriptable* core = CurrentCore();
  if (!core) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= core->ZombiUnitsDatas.size()) {
    engine::Log::Error("wave zombie {} is not in the zombie roster", index);
    return nullptr;
  }
  return &core->ZombiUnitsDatas[static_cast<std::size_t>(index)];
}

nlohmann::ordered_json DumpState(const DungeonZombieAI& spawner) {
  return {{"waveDataIndex", spawner.waveDataIndex},
          {"waves", spawner.waves().size()},
          {"waveIndex", spawner.waveIndex()},
          {"timer", spawner.timer()},
          {"spawning", spawner.Spawning()},
          {"alive", spawner.SpawnedUnits().size()},
          {"won", spawner.Won()}};
}

}  // namespace

void DungeonZombieAI::Init() {
  dump_ = engine::DumpRegistry::Add("zombieAI", [this] { return DumpState(*this); });
  if (waveDataIndex == -1) {
    inited_ = true;
    return;
  }
  const CoreScriptable* core = CurrentCore();
  // The loader vouches for the wave sets, not for the difficulty the save asks for.
  if (!core || waveDataIndex < 0 ||
      static_cast<std::size_t>(waveDataIndex) >= core->ZombieWavesDatas.size() ||
      core->ZombieWavesDatas[static_cast<std::size_t>(waveDataIndex)].waves.empty()) {
    engine::Log::Error("no zombie wave set {} to play", waveDataIndex);
    return;
  }
  waves_ = core->ZombieWavesDatas[static_cast<std::size_t>(waveDataIndex)].waves;
  timer_ = waves_[0].delay;
  inited_ = true;
  spawning_ = true;
  levelComplete_ = LevelEvents::BattleEnded().Subscribe([this](bool win) { PostBattleState(win); });
}

void DungeonZombieAI::Update() {
  if (!inited_ || !spawning_) return;
  timer_ -= engine::Time::deltaTime();
  if (timer_ <= 0) SpawnWave();
}

void DungeonZombieAI::SpawnWave() {
  if (spawnCor_ || static_cast<std::size_t>(waveIndex_) >= waves_.size()) return;
  spawnCor_ = StartRoutine(SpawnRoutine());
}

engine::Routine DungeonZombieAI::SpawnRoutine() {
  // A copy: the wave list must not change under a routine that outlives this frame.
  const std::vector<int> units = waves_[static_cast<std::size_t>(waveIndex_)].units;
  for (const int index : units) {
    UnitsManager* manager = UnitsManager::Instance();
    const UnitData* data = ZombieData(index);
    if (Unit* zombie = manager && data ? manager->EnemyUnit(*data, nullptr) : nullptr) {
      const engine::Ref<DungeonZombieAI> self(this);
      zombie->DieAction = [self, zombie] {
        if (self) self->RemoveKilledEnemy(zombie);
      };
      spawnedUnits_.emplace_back(zombie);
    }
    co_await engine::Wait(kUnitInterval);
  }
  ++waveIndex_;
  const int count = static_cast<int>(waves_.size());
  if (waveIndex_ >= count - 1) spawning_ = false;
  if (waveIndex_ < count) timer_ = waves_[static_cast<std::size_t>(waveIndex_)].delay;
  spawnCor_ = {};
  // The last zombies may have fallen during the final wave's spawn waits, while waves still
  // remained: nothing else would look again.
  CheckVictory();
}

void DungeonZombieAI::RemoveKilledEnemy(Unit* killedUnit) {
  std::erase_if(spawnedUnits_, [killedUnit](const engine::Ref<Unit>& unit) {
    return !unit || unit == killedUnit;
  });
  CheckVictory();
}

void DungeonZombieAI::CheckVictory() {
  // A battle already over (the player's base fell) is not won after all.
  if (won_ || !inited_ || spawning_ || !spawnedUnits_.empty()) return;
  won_ = true;
  endCor_ = StartRoutine(VictoryRoutine());
}

engine::Routine DungeonZombieAI::VictoryRoutine() {
  BattleOutcome::WavesBeaten().Invoke();
  co_await engine::Wait(kVictoryDelay);
  BattleOutcome::EndPlayed().Invoke();
}

void DungeonZombieAI::PostBattleState(bool /*win*/) {
  inited_ = false;
}

}  // namespace game

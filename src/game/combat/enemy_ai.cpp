#include "game/combat/enemy_ai.h"

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/battle/level_flow.h"
#include "game/battle/units_manager.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"

namespace game {

namespace {

constexpr float kUnitInterval = 0.15f;

const std::vector<WaveData>* WaveSets() {
  const CoreScriptable* core = CurrentCore();
  return core ? &core->WavesDatas : nullptr;
}

// The enemy age's unit at index, or nullptr (logged) when the roster has no such unit.
const UnitData* EnemyUnitData(int index) {
  const AgeData* age = level::EnemyAge();
  if (!age) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= age->unitDatas.size()) {
    engine::Log::Error("wave unit {} is not in the roster of {}", index, age->ageName);
    return nullptr;
  }
  return &age->unitDatas[static_cast<std::size_t>(index)];
}

nlohmann::ordered_json DumpState(const EnemyAI& spawner) {
  return {{"waveDataIndex", spawner.waveDataIndex},
          {"waves", spawner.waves().size()},
          {"waveIndex", spawner.waveIndex()},
          {"timer", spawner.timer()},
          {"inited", spawner.inited()},
          {"spawning", static_cast<bool>(spawner.spawnCor())}};
}

}  // namespace

EnemyAI* EnemyAI::Create(const EnemyAIData& data, engine::Transform* parent) {
  auto* spawner = engine::GameObject::Create("EnemyAI", parent)->AddComponent<EnemyAI>();
  spawner->waveDataIndex = data.waveDataIndex;
  return spawner;
}

void EnemyAI::Init() {
  dump_ = engine::DumpRegistry::Add("enemyAI", [this] { return DumpState(*this); });
  if (waveDataIndex == -1) return;
  const std::vector<WaveData>* sets = WaveSets();
  // The loader vouches for the configured index; a set that is missing or empty would leave
  // nothing to count down to.
  if (!sets || waveDataIndex < 0 || static_cast<std::size_t>(waveDataIndex) >= sets->size() ||
      (*sets)[static_cast<std::size_t>(waveDataIndex)].waves.empty()) {
    engine::Log::Error("no wave set {} to play", waveDataIndex);
    return;
  }
  waves_ = (*sets)[static_cast<std::size_t>(waveDataIndex)].waves;
  timer_ = waves_[0].delay;
  inited_ = true;
  levelComplete_ = LevelEvents::BattleEnded().Subscribe([this](bool win) { PostBattleState(win); });
}

void EnemyAI::Update() {
  if (!inited_) return;
  timer_ -= engine::Time::deltaTime();
  if (timer_ <= 0) SpawnWave();
}

void EnemyAI::SpawnWave() {
  if (spawnCor_ || static_cast<std::size_t>(waveIndex_) >= waves_.size()) return;
  spawnCor_ = StartRoutine(SpawnRoutine());
}

engine::Routine EnemyAI::SpawnRoutine() {
  // A copy: the wave list must not change under a routine that outlives this frame.
  const std::vector<int> units = waves_[static_cast<std::size_t>(waveIndex_)].units;
  for (const int unit : units) {
    UnitsManager* manager = UnitsManager::Instance();
    if (const UnitData* data = EnemyUnitData(unit); manager && data)
      manager->EnemyUnit(*data, nullptr);
    co_await engine::Wait(kUnitInterval);
  }
  ++waveIndex_;
  const int count = static_cast<int>(waves_.size());
  if (waveIndex_ >= count - 1) inited_ = false;
  if (waveIndex_ < count) timer_ = waves_[static_cast<std::size_t>(waveIndex_)].delay;
  spawnCor_ = {};
}

void EnemyAI::PostBattleState(bool /*win*/) {
  inited_ = false;
}

}  // namespace game

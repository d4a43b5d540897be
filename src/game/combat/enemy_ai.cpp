/*
 * Supplies the default-mode battle's rules to the shared wave spawner, with units looked up in the
 * current enemy age. Create builds the component on a fresh object and stores the location's wave
 * set index on it, which has to happen before Init() is called.
 */
#include "game/combat/enemy_ai.h"

#include <cstddef>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "game/battle/level_flow.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"

namespace game {

namespace {

// The enemy age's unit at index, or nullptr (logged) when the roster has no such unit.
const UnitData* EnemyUnitData(int index) {
  // The age is looked up on each call, so the same index can name another unit once the enemy age
  // changes.
  const AgeData* age = level::EnemyAge();
  if (!age) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= age->unitDatas.size()) {
    engine::Log::Error("wave unit {} is not in the roster of {}", index, age->ageName);
    return nullptr;
  }
  return &age->unitDatas[static_cast<std::size_t>(index)];
}

constexpr WaveRules kCampaignWaves{.dumpName = "enemyAI",
                                   .setName = "wave set",
                                   .unitInterval = 0.15f,
                                   .waveSets = &CoreScriptable::WavesDatas,
                                   .unitAt = EnemyUnitData,
                                   .clearingWins = false};

}  // namespace

EnemyAI::EnemyAI() : WaveSpawner(kCampaignWaves) {}

EnemyAI* EnemyAI::Create(const EnemyAIData& data, engine::Transform* parent) {
  auto* spawner = engine::GameObject::Create("EnemyAI", parent)->AddComponent<EnemyAI>();
  spawner->waveDataIndex = data.waveDataIndex;
  return spawner;
}

}  // namespace game

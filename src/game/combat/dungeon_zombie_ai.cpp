/*
 * Supplies the zombie dungeon's rules to the shared wave spawner: which wave sets to play, how a
 * wave's index becomes unit data, and that clearing the waves wins.
 */
#include "game/combat/dungeon_zombie_ai.h"

#include <cstddef>

#include "engine/platform/log.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"

namespace game {

namespace {

// The zombie at index of the roster, or nullptr (logged) when there is none.
const UnitData* ZombieData(int index) {
  const CoreScriptable* core = CurrentCore();
  if (!core) return nullptr;
  // Valid indices run from 0 to size - 1: in a roster of five, 4 is the last zombie and 5 is
  // logged and refused. The pointer returned leads into the roster itself, not to a copy.
  if (index < 0 || static_cast<std::size_t>(index) >= core->ZombiUnitsDatas.size()) {
    engine::Log::Error("wave zombie {} is not in the zombie roster", index);
    return nullptr;
  }
  return &core->ZombiUnitsDatas[static_cast<std::size_t>(index)];
}

constexpr WaveRules kZombieWaves{.dumpName = "zombieAI",
                                 .setName = "zombie wave set",
                                 .unitInterval = 0.1f,
                                 .waveSets = &CoreScriptable::ZombieWavesDatas,
                                 .unitAt = ZombieData,
                                 .clearingWins = true};

}  // namespace

DungeonZombieAI::DungeonZombieAI() : WaveSpawner(kZombieWaves) {}

}  // namespace game

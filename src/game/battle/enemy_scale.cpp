/*
 * Derives the enemy's multipliers from the timeline's growth, falling back to a default EnemyScale
 * unless a level runs in the default mode with its configuration present.
 */
#include "game/battle/enemy_scale.h"

#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"

namespace game {

EnemyScale CurrentEnemyScale() {
  const CoreScriptable* core = CurrentCore();
  if (!level::Running() || !core || CurrentModeType() != GameMode::Default) return {};
  return EnemyScaleAt(core->TimelineGrowth, level::Timeline());
}

}  // namespace game

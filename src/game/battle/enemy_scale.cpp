#include "game/battle/enemy_scale.h"

#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"

namespace game {

EnemyScale CurrentEnemyScale() {
  const LevelManager* levels = LevelManager::Instance();
  const CoreScriptable* core = CurrentCore();
  if (!levels || !core || CurrentModeType() != GameMode::Default) return {};
  return EnemyScaleAt(core->TimelineGrowth, levels->currentTimeline());
}

}  // namespace game

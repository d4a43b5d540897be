#include "game/battle/enemy_scale.h"

#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_manager.h"

namespace game {

EnemyScale CurrentEnemyScale() {
  const LevelManager* levels = LevelManager::Instance();
  const GameManager* game = GameManager::Instance();
  if (!levels || !game || !game->CoreSettings || CurrentModeType() != GameMode::Default) return {};
  return EnemyScaleAt(game->CoreSettings->TimelineGrowth, levels->currentTimeline());
}

}  // namespace game

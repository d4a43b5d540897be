#include "game/battle/enemy_scale.h"

#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_manager.h"

namespace game {

EnemyScale CurrentEnemyScale() {
  const GameManager* game = GameManager::Instance();
  if (!level::Running() || !game || !game->CoreSettings || CurrentModeType() != GameMode::Default)
    return {};
  return EnemyScaleAt(game->CoreSettings->TimelineGrowth, level::Timeline());
}

}  // namespace game

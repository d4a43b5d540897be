#pragma once

#include "game/battle/game_mode_level_data.h"
#include "game/battle/game_mode_ui_data.h"
#include "game/battle/game_mode_units_data.h"
#include "game/core/enums.h"

namespace game {

// Everything the scene holds for one game mode.
struct GameModeMainData {
  game::GameMode GameMode = game::GameMode::Default;
  GameModeLevelData LevelData;
  GameModeUnitsData UnitsData;
  GameModeUIData UIData;
};

}  // namespace game

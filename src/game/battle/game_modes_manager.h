#pragma once

#include <span>
#include <vector>

#include "engine/core/singleton.h"
#include "game/battle/game_mode_main_data.h"
#include "game/core/enums.h"

namespace game {

// Holds the scene objects of each game mode and says which mode is current.
class GameModesManager : public engine::Singleton<GameModesManager> {
 public:
  // Class-wide, so it survives scene reloads.
  static inline GameMode CurrentModeType = GameMode::Default;

  // One entry per mode, set by the scene.
  std::vector<GameModeMainData> gameModes;

  // The first mode entry of CurrentModeType, or nullptr.
  GameModeMainData* CurrentGameMode();
  std::span<GameModeMainData> AllGameModes();

  void Init();
};

}  // namespace game

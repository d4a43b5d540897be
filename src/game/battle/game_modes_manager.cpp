#include "game/battle/game_modes_manager.h"

#include <algorithm>

namespace game {

GameModeMainData* GameModesManager::CurrentGameMode() {
  const auto found = std::find_if(
      gameModes.begin(), gameModes.end(),
      [this](const GameModeMainData& mode) { return mode.GameMode == CurrentModeType; });
  return found == gameModes.end() ? nullptr : &*found;
}

std::span<GameModeMainData> GameModesManager::AllGameModes() {
  return gameModes;
}

// The modes come from the scene; there is nothing to set up.
void GameModesManager::Init() {}

}  // namespace game

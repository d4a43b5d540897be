#include "game/battle/game_modes_manager.h"

#include <algorithm>

namespace game {

GameModeMainData* GameModesManager::CurrentGameMode() {
  const auto found = std::ranges::find(gameModes, CurrentModeType, &GameModeMainData::GameMode);
  return found == gameModes.end() ? nullptr : &*found;
}

std::span<GameModeMainData> GameModesManager::AllGameModes() {
  return gameModes;
}

// The modes come from the scene; there is nothing to set up.
void GameModesManager::Init() {}

}  // namespace game

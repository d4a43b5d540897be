/*
 * Looks up the scene data of the current mode and carries the mode across a scene reload, through
 * a static that outlives the manager.
 */
#include "game/battle/game_modes_manager.h"

#include <algorithm>
#include <utility>

#include "game/core/game_manager.h"

namespace game {

GameModeMainData* GameModesManager::CurrentGameMode() {
  const auto found =
      std::find_if(gameModes.begin(), gameModes.end(),
                   [this](const GameModeMainData& mode) { return mode.GameMode == currentMode_; });
  return found == gameModes.end() ? nullptr : &*found;
}

std::span<GameModeMainData> GameModesManager::AllGameModes() {
  return gameModes;
}

// The modes come from the scene; there is nothing to set up.
void GameModesManager::Init() {}

void GameModesManager::OnAwake() {
  // Taking the value also resets it to Default, so a mode handed over once is not read again by a
  // later scene.
  modeBeforeReload_ = std::exchange(handedOver_, GameMode::Default);
  reload_ = GameManager::OnSceneReload().Subscribe([this] { handedOver_ = currentMode_; });
}

GameMode CurrentModeType() {
  const GameModesManager* modes = GameModesManager::Instance();
  return modes ? modes->CurrentModeType() : GameMode::Default;
}

}  // namespace game

#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "game/battle/game_mode_main_data.h"
#include "game/core/enums.h"

namespace game {

// Holds the scene objects of each game mode and the mode of the battle this scene runs. The level
// flow sets the mode as a battle starts; a new scene starts in the default mode.
class GameModesManager : public engine::Singleton<GameModesManager> {
 public:
  // One entry per mode, set by the scene.
  std::vector<GameModeMainData> gameModes;

  GameMode CurrentModeType() const { return currentMode_; }
  // Only the level flow calls this, as it starts a battle of that mode.
  void SetCurrentModeType(GameMode mode) { currentMode_ = mode; }
  // The mode the scene before this one was in when it was reloaded: the menu after a dungeon
  // opens on the dungeons.
  GameMode ModeBeforeReload() const { return modeBeforeReload_; }

  // The first mode entry of CurrentModeType, or nullptr.
  GameModeMainData* CurrentGameMode();
  std::span<GameModeMainData> AllGameModes();

  void Init();

  // What the next scene reads as ModeBeforeReload; a reload writes it, tests may stand in.
  static void HandOverMode(GameMode mode) { handedOver_ = mode; }

 protected:
  void OnAwake() override;

 private:
  static inline GameMode handedOver_ = GameMode::Default;
  engine::Subscription reload_;
  GameMode currentMode_ = GameMode::Default;
  GameMode modeBeforeReload_ = GameMode::Default;
};

// The mode of the running scene's battle; the default mode while no scene runs.
GameMode CurrentModeType();

}  // namespace game

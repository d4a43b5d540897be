#pragma once

// The real game scene for in-process benchmarks: started from its bootstrap on the build's
// assets and a fresh data folder, with a default battle running.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/assets.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/scene/game_data_and_scenes.h"

namespace bench {

class GameBattle {
 public:
  // Starts the game in a new temporary data folder and, unless told not to, a default battle;
  // ok() says whether it got that far.
  explicit GameBattle(bool startBattle = true) { Start(nullptr, startBattle); }
  // The same, on a returning player's save.
  GameBattle(const game::SaveData& save, bool startBattle) { Start(&save, startBattle); }
  ~GameBattle() {
    engine::Application::Quit();
    engine::Application::Shutdown();
    engine::Storage::SetDataFolder({});
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  GameBattle(const GameBattle&) = delete;
  GameBattle& operator=(const GameBattle&) = delete;

  bool ok() const { return ok_; }

 private:
  void Start(const game::SaveData* save, bool startBattle) {
    engine::Application::Shutdown();
    std::string pattern = (std::filesystem::temp_directory_path() / "epoch-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    engine::Storage::SetDataFolder(folder_);
    engine::Assets::SetRoot(EPOCH_BUILD_ASSETS);
    if (!game::LoadGameConfig(engine::Assets::root()).empty()) return;
    if (save && !engine::Storage::WriteAtomic("general.json", save->ToJson())) return;
    engine::Preferences::Reload();
    if (save) engine::Preferences::SetInt(game::SaveManager::kFirstRunKey, 1);
    engine::Clock::Freeze();
    game::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    engine::Application::StepFrames(2);
    // Past the loading screen.
    engine::Application::StepSeconds(4);
    if (!game::LevelManager::Instance()) return;
    if (startBattle) {
      game::LevelManager::Instance()->StartLevel(game::GameMode::Default);
      engine::Application::StepFrames(1);
    }
    ok_ = true;
  }

  std::filesystem::path folder_;
  bool ok_ = false;
};

}  // namespace bench

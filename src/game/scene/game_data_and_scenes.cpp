/*
 * Fills the global config from the designer files, reports whether the game manager has finished
 * loading, and registers the two scene builders. The builder of "Game" reads CurrentConfig(), so
 * the config has to be loaded before that scene is built.
 */
#include "game/scene/game_data_and_scenes.h"

#include "engine/scene/scene_manager.h"
#include "game/core/config_loader.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/scene/bootstrap_scene.h"
#include "game/scene/game_scene.h"

namespace game {

std::vector<std::string> LoadGameConfig(const std::filesystem::path& assetRoot) {
  auto loaded = ConfigLoader::LoadConfig(assetRoot);
  // A failed load leaves here, so the config already in place is not overwritten.
  if (!loaded) return loaded.Errors();
  CurrentConfig() = std::move(loaded).Value();
  return {};
}

bool LoadingFinished() {
  const GameManager* manager = GameManager::Instance();
  return manager && manager->LoadFinished();
}

void RegisterScenes() {
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Bootstrap", BuildBootstrapScene);
  engine::SceneManager::Register("Game", BuildGameScene);
}

}  // namespace game

/*
 * Clears the scene registry, then registers "Bootstrap" and "Game" with builders that create
 * nothing.
 */
#include "game/scene/game_scenes.h"

#include "engine/scene/scene_manager.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Bootstrap", [] {});
  engine::SceneManager::Register("Game", [] {});
}

}  // namespace game

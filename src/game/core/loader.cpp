/*
 * Hands control to the scene "Game" when its behaviour starts.
 */
#include "game/core/loader.h"

#include "engine/scene/scene_manager.h"

namespace game {

void Loader::Start() {
  engine::SceneManager::LoadScene("Game");
}

}  // namespace game

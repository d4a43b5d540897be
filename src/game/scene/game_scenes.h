#pragma once

namespace game {

// Registers the bootstrap scene (build index 0) and the scene "Game" with the engine.
void RegisterScenes();

}  // namespace game

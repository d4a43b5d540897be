#pragma once

namespace game {

// The scene "Game": every manager, the menu, the pop-ups and the loading screen, wired together.
void BuildGameScene();

}  // namespace game

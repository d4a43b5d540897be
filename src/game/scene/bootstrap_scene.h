#pragma once

namespace game {

// The first scene: brings up the ad and analytics facades for the whole run, then opens "Game".
void BuildBootstrapScene();

}  // namespace game

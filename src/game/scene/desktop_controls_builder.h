#pragma once

namespace game {

// What a desktop player needs beside the touch interface: the keys (KeyMap) with the help window
// that lists them (hidden), and the pause of a battle the player cannot see.
void BuildDesktopControls();

}  // namespace game

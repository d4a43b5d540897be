#pragma once

namespace game {

// How the buttons of a tab bar animate when selected and deselected.
enum class TabAnimType { None = 0, MoveUp = 1, Scale = 2, AlphaChange = 3, SpriteSwap = 4 };

}  // namespace game

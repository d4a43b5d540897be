#pragma once

namespace game {

// Main: the bar's buttons are created from data. Upgrade: its two buttons are placed in the scene.
enum class TabsWindowType { Main = 0, Upgrade = 1 };

}  // namespace game

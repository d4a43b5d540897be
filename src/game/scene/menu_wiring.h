#pragma once

namespace game {

struct Menu;
struct Popups;

// Hands the UI manager its scene references: the menu's bars, panels, tabs, battle button,
// title label and reward particles, and the pause window.
void WireMenu(const Menu& menu, const Popups& popups);

}  // namespace game

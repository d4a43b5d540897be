#pragma once

namespace engine {
class Button;
}  // namespace engine

namespace game {

struct Menu;

// The frame that shows the way the battle tab's age warning sends the player, drawn over the
// whole menu (its tab bar included).
void BuildAgeAdviceWay(const Menu& menu, engine::Button* evolveButton);

}  // namespace game

#pragma once

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Each rarity's chance of the next draw at the current cards level, in the rarity's colour.
class CardsDropChanceWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> commonChanceTxt;
  engine::Ref<engine::Text> rareChanceTxt;
  engine::Ref<engine::Text> mysticalChanceTxt;
  engine::Ref<engine::Text> legendaryChanceTxt;

  // Called each time the window opens: binds the close button and fills the four lines.
  void Init();
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The moment a new age arrives: its name, its units, the jingle and the coins flying. The scene
// sets the references; escapeBtn and guideBtn are the close button.
class EvolveCelebration : public UIWindow {
 public:
  engine::Ref<engine::Text> ageTxt;
  // One per unit of an age, in roster order.
  std::vector<engine::Ref<engine::Transform>> unitSlots;
  engine::Ref<engine::Button> closeBtn;

  // Opens on the player's age as it stands.
  void Celebrate();
};

}  // namespace game

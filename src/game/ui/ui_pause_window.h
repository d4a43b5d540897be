#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
}

namespace game {

class ConfirmWindow;

// The pause window of a battle: leave, or go back to the fight.
class UIPauseWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> leaveBtn;
  engine::Ref<engine::Button> backBtn;
  // Asks once before leaving, where the scene set it: a slip of the finger costs the battle.
  engine::Ref<ConfirmWindow> leaveConfirm;

  void Init(std::function<void()> leaveAction, std::function<void()> backAction);
};

}  // namespace game

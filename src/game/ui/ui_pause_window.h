#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

namespace engine {
class Button;
}

namespace game {

// The pause window of a battle: leave, or go back to the fight.
class UIPauseWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> leaveBtn;
  engine::Ref<engine::Button> backBtn;

  void Init(std::function<void()> leaveAction, std::function<void()> backAction);
};

}  // namespace game

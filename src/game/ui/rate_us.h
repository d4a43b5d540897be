#pragma once

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
}

namespace game {

// The one-time rating prompt. Every answer only closes it.
class RateUs : public UIWindow {
 public:
  engine::Ref<engine::Button> actionBtn;
  engine::Ref<engine::Button> notMuchBtn;
  engine::Ref<engine::Button> closeBtn;

  void Init();
};

}  // namespace game

#pragma once

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

namespace engine {
class Button;
}

namespace game {

// Two on/off switches for the game's sound; each setting shows one of its pair of buttons.
class SettingsWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> mainSoundSwitch0;
  engine::Ref<engine::Button> mainSoundSwitch1;
  engine::Ref<engine::Button> battleSoundSwitch0;
  engine::Ref<engine::Button> battleSoundSwitch1;
  engine::Ref<engine::Button> closeBtn;

  // Called right after the window is shown; rewires every button, so calling it again never
  // doubles a handler.
  void Init();
  void UpdateDisplay();
};

}  // namespace game

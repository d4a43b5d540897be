#pragma once

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Two on/off switches for the game's sound, each setting showing one of its pair of buttons, and
// a volume slider beside each with its percentage.
class SettingsWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> mainSoundSwitch0;
  engine::Ref<engine::Button> mainSoundSwitch1;
  engine::Ref<engine::Button> battleSoundSwitch0;
  engine::Ref<engine::Button> battleSoundSwitch1;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Slider> effectsVolumeSlider;
  engine::Ref<engine::Slider> musicVolumeSlider;
  engine::Ref<engine::Text> effectsVolumeTxt;
  engine::Ref<engine::Text> musicVolumeTxt;

  // Called right after the window is shown; rewires every button, so calling it again never
  // doubles a handler.
  void Init();
  void UpdateDisplay();
};

}  // namespace game

#pragma once

#include "engine/core/ref.h"
#include "engine/input/keyboard.h"
#include "engine/scene/behaviour.h"

namespace game {

class Toast;
class UIWindow;

// The desktop keys. Each one presses the button a tap would (through the same hit test, so
// locks, overlays and the tutorial hold): Escape backs out of the topmost window, else pauses a
// battle; 1-9 press the battle's unit cards; Space the BATTLE button or the end window's Collect;
// P pauses and resumes; M mutes and unmutes all sound; F11 and Alt+Enter switch full screen;
// F1 and ? open and close the key help.
class KeyMap : public engine::Behaviour {
 public:
  engine::Ref<UIWindow> helpWindow;
  // Says "Sound off" or "Sound on" after M, where the scene set it.
  engine::Ref<Toast> soundToast;

  // Acts on one key press; true when it pressed or changed something.
  bool Handle(engine::KeyPress press);

 protected:
  void Update() override;

 private:
  bool Escape();
  bool PressUnitCard(int slot);
  bool Space();
  bool PauseOrResume();
  bool ToggleHelp();
  bool ToggleMute();
};

}  // namespace game

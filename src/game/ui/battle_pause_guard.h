#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class UIWindow;

// Keeps a battle from running on unseen: when the window loses the focus or is minimised, a
// running battle pauses with its pause window open; while the settings window or the key help is
// open over a running battle, the battle waits, and it goes on when the window closes.
class BattlePauseGuard : public engine::Behaviour {
 public:
  // Holds a running battle while open, as the settings window does (the key help).
  engine::Ref<UIWindow> helpWindow;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // A window paused the battle and its closing will resume it.
  bool pausedForWindow_ = false;
};

}  // namespace game

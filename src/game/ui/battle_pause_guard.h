#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// Keeps a battle from running on unseen: when the window loses the focus or is minimised, a
// running battle pauses with its pause window open; while the settings window is open over a
// running battle, the battle waits, and it goes on when the window closes.
class BattlePauseGuard : public engine::Behaviour {
 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The settings window paused the battle and will resume it.
  bool pausedForSettings_ = false;
};

}  // namespace game

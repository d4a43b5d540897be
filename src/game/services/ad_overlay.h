#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace game {

// The full-screen stand-in for an ad creative: covers the whole game (taking every press meant
// for what is underneath), names the ad source and shows a countdown, and offers "Close".
class AdOverlay : public engine::Behaviour {
 public:
  // onClose runs when the player presses Close.
  static AdOverlay* Open(const std::string& networkName, float seconds,
                         std::function<void()> onClose);
  void SetSecondsLeft(float seconds);
  void Close();

 private:
  engine::Ref<engine::Text> countdown_;
  int shownSeconds_ = -1;
};

}  // namespace game

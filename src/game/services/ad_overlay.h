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
// for what is underneath), names the ad source and shows a countdown, and offers "Close". Its
// look is built by the scene layer (BuildAdOverlay), which the ad network is handed.
class AdOverlay : public engine::Behaviour {
 public:
  // Builds an overlay naming the ad source; onClose runs when the player presses Close.
  using Builder = std::function<AdOverlay*(const std::string& networkName, float seconds,
                                           std::function<void()> onClose)>;

  // The label the countdown is written into; set by the builder.
  void SetCountdown(engine::Text* label);
  void SetSecondsLeft(float seconds);
  void Close();

 private:
  engine::Ref<engine::Text> countdown_;
  int shownSeconds_ = -1;
};

}  // namespace game

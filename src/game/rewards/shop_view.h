#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The shop tab's free-crystals offer: a rewarded ad pays crystals while the allowance lasts; the
// label shows the ads left, "..." while none is loaded, or the time until the allowance refills.
// Refreshes itself every frame.
class ShopView : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> adsCrystalsBtn;
  engine::Ref<engine::Text> adsCrystalsCount;

  // "7h 50m" for 28200 s: whole hours, then the minutes of the hour as two digits.
  static std::string FormatReloadTime(float seconds);

 protected:
  void Update() override;
};

}  // namespace game

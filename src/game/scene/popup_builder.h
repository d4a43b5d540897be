#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class RateUs;
class SettingsWindow;
class UIPauseWindow;

// The pop-up windows over the menu and the battle, built hidden under their own canvas.
struct Popups {
  SettingsWindow* settings = nullptr;
  RateUs* rateUs = nullptr;
  UIPauseWindow* pause = nullptr;
  // Opens the privacy window.
  engine::Button* privacyButton = nullptr;
};

Popups BuildPopups();

}  // namespace game

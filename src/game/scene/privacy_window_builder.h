#pragma once

namespace game {

class UIWindow;

// The game's own privacy page, from the designer data, in a pop-up window with a close button.
UIWindow* BuildPrivacyWindow();

}  // namespace game

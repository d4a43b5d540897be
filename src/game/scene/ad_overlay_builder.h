#pragma once

#include <functional>
#include <string>

namespace game {

class AdOverlay;

// The ad stand-in's full-screen overlay, above every screen and kept across scene loads.
AdOverlay* BuildAdOverlay(const std::string& networkName, float seconds,
                          std::function<void()> onClose);

}  // namespace game

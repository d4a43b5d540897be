#pragma once

#include "game/core/ui_window.h"
#include "game/ui/tab_type.h"

namespace game {

// The content panel shown while the tab of its type is selected.
class UITabPanel : public UIWindow {
 public:
  game::TabType tabType = game::TabType::MainBattle;

  game::TabType TabType() const { return tabType; }
};

}  // namespace game

#pragma once

#include "game/ui/tab_type.h"
#include "game/ui/ui_window.h"

namespace game {

// The content panel shown while the tab of its type is selected.
class UITabPanel : public UIWindow {
 public:
  game::TabType tabType = game::TabType::MainBattle;

  game::TabType TabType() const { return tabType; }
};

}  // namespace game

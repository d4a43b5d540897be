#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/active_stats_changers.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The sum of the active bonuses, one line per bonus a unit applies; follows every change.
class TotalBoostsWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> boostsTxt;

  // Called once by the cards manager's Init: follows its bonuses and binds the close button.
  void Init();
  void UpdateBoosts();

  // "\nAll units health +25%" per unit bonus, in list order; other types add nothing.
  static std::string BoostsText(const std::vector<ActiveStatsChangers>& bonuses);

 private:
  engine::Subscription boostChanged_;
};

}  // namespace game

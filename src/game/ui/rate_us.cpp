/*
 * Every button closes the prompt and the action button also calls the game manager; old handlers
 * are cleared first, so repeating Init doubles nothing.
 */
#include "game/ui/rate_us.h"

#include "engine/ui/button.h"
#include "game/core/game_manager.h"

namespace game {

void RateUs::Init() {
  for (const auto& button : {closeBtn, notMuchBtn, actionBtn}) {
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { Hide(true); });
  }
  if (actionBtn) {
    actionBtn->onClick.AddListener([] {
      if (auto* manager = GameManager::Instance()) manager->RateUsAction();
    });
  }
}

}  // namespace game

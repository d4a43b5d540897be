/*
 * Binds the leave and back actions to their buttons, replacing earlier listeners; a missing button
 * leaves its action unused.
 */
#include "game/ui/ui_pause_window.h"

#include "engine/ui/button.h"

namespace game {

void UIPauseWindow::Init(std::function<void()> leaveAction, std::function<void()> backAction) {
  if (leaveBtn) {
    leaveBtn->onClick.RemoveAllListeners();
    leaveBtn->onClick.AddListener(std::move(leaveAction));
  }
  if (backBtn) {
    backBtn->onClick.RemoveAllListeners();
    backBtn->onClick.AddListener(std::move(backAction));
  }
}

}  // namespace game

/*
 * Wires the pause window's two buttons to actions supplied by the caller, putting a confirmation
 * in front of leaving where one is set.
 */
#include "game/ui/ui_pause_window.h"

#include "game/ui/confirm_window.h"

#include "engine/ui/button.h"

namespace game {

void UIPauseWindow::Init(std::function<void()> leaveAction, std::function<void()> backAction) {
  if (leaveBtn) {
    leaveBtn->onClick.RemoveAllListeners();
    // The listener owns the action, so it outlives this call and serves repeated presses.
    leaveBtn->onClick.AddListener([this, leave = std::move(leaveAction)] {
      if (!leaveConfirm) {
        leave();
        return;
      }
      leaveConfirm->Ask("Leave this battle? The coins it has dropped will not be paid.", leave);
    });
  }
  if (backBtn) {
    backBtn->onClick.RemoveAllListeners();
    backBtn->onClick.AddListener(std::move(backAction));
  }
}

}  // namespace game

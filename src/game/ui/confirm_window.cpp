/*
 * Carries one pending action from Ask, which stores it and rebinds both buttons, to Answer, which
 * hides the window and runs it on Yes.
 */
#include "game/ui/confirm_window.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/services/sound_manager.h"

namespace game {

void ConfirmWindow::Ask(const std::string& message, std::function<void()> onYes) {
  onYes_ = std::move(onYes);
  if (messageTxt) messageTxt->SetText(message);
  if (yesBtn) {
    yesBtn->onClick.RemoveAllListeners();
    yesBtn->onClick.AddListener([this] { Answer(true); });
  }
  if (noBtn) {
    noBtn->onClick.RemoveAllListeners();
    noBtn->onClick.AddListener([this] { Answer(false); });
  }
  Show(true);
}

void ConfirmWindow::Answer(bool yes) {
  if (!gameObject()->activeSelf()) return;
  // Emptied before the action runs, so an action that calls Ask again keeps its new callback.
  std::function<void()> onYes = std::exchange(onYes_, nullptr);
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  Hide(true);
  if (yes && onYes) onYes();
}

}  // namespace game

/*
 * Keeps the battle's pause in step with the windows over it. Update polls each frame whether a
 * holding window is open and pauses or resumes through GameManager when that changes, while
 * OnApplicationPause goes through UIManager instead. The flag pausedForWindow_ links the two
 * halves of Update, so only a pause made there is undone there.
 */
#include "game/ui/battle_pause_guard.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/ui_window.h"
#include "game/ui/settings_window.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

bool Shown(const engine::Ref<engine::Button>& button) {
  return button && button->gameObject()->activeInHierarchy();
}

// A battle runs: its interface shows a pause button (gone while paused and once a base fell).
bool BattleRunning() {
  UIManager* ui = UIManager::Instance();
  GameManager* manager = GameManager::Instance();
  return ui && manager && !manager->IsPaused() &&
         (Shown(ui->pauseBtn) || Shown(ui->dungeonPauseBtn));
}

bool Open(const UIWindow* window) {
  return window && window->gameObject()->activeInHierarchy();
}

bool SettingsOpen() {
  GameManager* manager = GameManager::Instance();
  return manager && Open(manager->settingsWindow.Get());
}

}  // namespace

void BattlePauseGuard::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const bool holding = SettingsOpen() || Open(helpWindow.Get());
  // BattleRunning turns false once the game is paused, so it can guard the pause but not the
  // resume, which relies on the flag.
  if (!pausedForWindow_ && holding && BattleRunning()) {
    manager->GamePause();
    pausedForWindow_ = true;
  } else if (pausedForWindow_ && !holding) {
    pausedForWindow_ = false;
    manager->GameUnpause();
  }
}

void BattlePauseGuard::OnApplicationPause(bool paused) {
  // Regaining the focus resumes nothing here.
  if (!paused || !BattleRunning()) return;
  if (UIManager* ui = UIManager::Instance()) ui->Pause();
}

}  // namespace game

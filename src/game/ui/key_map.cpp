/*
 * Turns each key press of the frame into a press on an existing button or a direct toggle. Update
 * feeds Handle, which picks one action per key and reports whether it did something. Most actions
 * try buttons in order and stop at the first that accepts the press, so the order of the attempts
 * decides what a key means at that moment.
 */
#include "game/ui/key_map.h"

#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/battle/battle_field.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/unit_button.h"
#include "game/core/game_manager.h"
#include "game/core/ui_window.h"
#include "game/services/sound_manager.h"
#include "game/ui/end_battle_window.h"
#include "game/ui/settings_window.h"
#include "game/ui/toast.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pause_window.h"

namespace game {

namespace {

using engine::Key;

// The result tells the callers whether to try their next button.
bool Press(const engine::Ref<engine::Button>& button) {
  return engine::EventSystem::PressAsTap(button.Get());
}

bool PressPauseButton() {
  UIManager* ui = UIManager::Instance();
  return ui && (Press(ui->pauseBtn) || Press(ui->dungeonPauseBtn));
}

}  // namespace

// Mutes both settings while either is on, else turns both on.
bool KeyMap::ToggleMute() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return false;
  // With effects on and music off, on becomes false: only the effects are switched and both end up
  // off. A plain flip of each would swap them instead.
  const bool on = !(sound->mainSound() || sound->musicSound());
  if (sound->mainSound() != on) sound->ChangeMainSound();
  if (sound->musicSound() != on) sound->ChangeMusicSound();
  GameManager* manager = GameManager::Instance();
  // An open settings window would otherwise keep showing the old state.
  if (manager && manager->settingsWindow &&
      manager->settingsWindow->gameObject()->activeInHierarchy())
    manager->settingsWindow->UpdateDisplay();
  if (soundToast) soundToast->Show(on ? "Sound on" : "Sound off");
  return true;
}

namespace {

bool ToggleFullscreen() {
  engine::Window* window = engine::Window::Current();
  if (!window) return false;
  window->SetFullscreen(!window->fullscreen());
  return true;
}

}  // namespace

void KeyMap::Update() {
  for (const engine::KeyPress& press : engine::Keyboard::framePresses()) Handle(press);
}

bool KeyMap::Handle(engine::KeyPress press) {
  // Relies on the digit keys having consecutive values: Digit3 gives slot 2. The slot is therefore
  // never negative, and PressUnitCard checks only the upper bound.
  if (press.key >= Key::Digit1 && press.key <= Key::Digit9)
    return PressUnitCard(static_cast<int>(press.key) - static_cast<int>(Key::Digit1));
  switch (press.key) {
    case Key::Escape:
      return Escape();
    case Key::Space:
      return Space();
    case Key::P:
      return PauseOrResume();
    case Key::M:
      return ToggleMute();
    case Key::F11:
      return ToggleFullscreen();
    case Key::Enter:
      // Enter without Alt is left unhandled.
      return press.alt && ToggleFullscreen();
    case Key::F1:
    case Key::Question:
      return ToggleHelp();
    default:
      return false;
  }
}

bool KeyMap::Escape() {
  // Only the topmost window's button is in reach of a tap; the ones under it are covered.
  for (UIWindow* window : UIWindow::OpenWithEscape())
    if (Press(window->escapeBtn)) return true;
  // Reached only when no open window took the press.
  return PressPauseButton();
}

bool KeyMap::PressUnitCard(int slot) {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  BattleField* field = mode ? mode->LevelData.BattleField.Get() : nullptr;
  if (!field || slot >= static_cast<int>(field->unitCards().size())) return false;
  const auto& card = field->unitCards()[static_cast<size_t>(slot)].first;
  return card && Press(card->selectBtn);
}

bool KeyMap::Space() {
  if (GameModesManager* modes = GameModesManager::Instance()) {
    // Each mode has its own end window. Returning at the first press keeps one Space from also
    // starting the next battle.
    for (GameModeMainData& mode : modes->AllGameModes()) {
      EndBattleWindow* window = mode.LevelData.EndBattleWindow.Get();
      if (window && Press(window->closeBtn)) return true;
    }
  }
  UIManager* ui = UIManager::Instance();
  return ui && Press(ui->battleBtn);
}

bool KeyMap::PauseOrResume() {
  UIManager* ui = UIManager::Instance();
  // Resume is tried first; when the back button takes no press, the same key falls through to
  // pausing.
  if (ui && ui->pauseWindow && Press(ui->pauseWindow->backBtn)) return true;
  return PressPauseButton();
}

bool KeyMap::ToggleHelp() {
  if (!helpWindow) return false;
  if (helpWindow->gameObject()->activeInHierarchy())
    helpWindow->Hide(true);
  else
    helpWindow->Show(true);
  return true;
}

}  // namespace game

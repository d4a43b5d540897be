#include "game/ui/settings_window.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/combat/sound_manager.h"

namespace game {

namespace {

void ShowIf(const engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->gameObject()->SetActive(visible);
}

void Rewire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

void ClickSound() {
  if (auto* sound = SoundManager::Instance()) sound->ClickSound();
}

}  // namespace

void SettingsWindow::Init() {
  UpdateDisplay();
  Rewire(closeBtn, [this] {
    Hide(true);
    ClickSound();
  });
  auto toggleEffects = [this] {
    if (auto* sound = SoundManager::Instance()) sound->ChangeMainSound();
    UpdateDisplay();
    ClickSound();
  };
  auto toggleMusic = [this] {
    if (auto* sound = SoundManager::Instance()) sound->ChangeMusicSound();
    UpdateDisplay();
    ClickSound();
  };
  Rewire(mainSoundSwitch0, toggleEffects);
  Rewire(mainSoundSwitch1, toggleEffects);
  Rewire(battleSoundSwitch0, toggleMusic);
  Rewire(battleSoundSwitch1, toggleMusic);
}

void SettingsWindow::UpdateDisplay() {
  SoundManager* sound = SoundManager::Instance();
  const bool effects = sound && sound->mainSound();
  const bool music = sound && sound->musicSound();
  ShowIf(mainSoundSwitch0, !effects);
  ShowIf(mainSoundSwitch1, effects);
  ShowIf(battleSoundSwitch0, !music);
  ShowIf(battleSoundSwitch1, music);
}

}  // namespace game

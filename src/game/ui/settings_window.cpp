/*
 * Connects the sound settings' buttons and sliders to the sound manager and redraws them from its
 * state. Each press or drag first changes the manager and then calls UpdateDisplay, which reads
 * everything back, so the window keeps no copy of the settings. The manager is looked up on each
 * use; without one, the handlers change no setting and the display shows both sounds off at 0%.
 */
#include "game/ui/settings_window.h"

#include <cmath>
#include <string>
#include "engine/scene/game_object.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/services/sound_manager.h"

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

void ShowVolume(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label,
                int percent) {
  if (slider) slider->SetValue(static_cast<float>(percent) / 100.0f);
  if (label) label->SetText(std::to_string(percent) + "%");
}

// The slider's value as the percentage the sound manager keeps.
using VolumeSetter = void (SoundManager::*)(int);
void Rewire(const engine::Ref<engine::Slider>& slider, VolumeSetter set,
            std::function<void()> show) {
  if (!slider) return;
  // Assigning replaces the earlier handler, so unlike the buttons' listeners nothing has to be
  // removed first. The value is rounded, not truncated: 0.426 becomes 43, and the redraw then puts
  // the slider at 0.43.
  slider->onValueChanged = [set, show = std::move(show)](float value) {
    if (auto* sound = SoundManager::Instance())
      (sound->*set)(static_cast<int>(std::lround(value * 100)));
    show();
  };
  // KeepVolumes waits for the release, so a drag calls it once and not for every value it passes
  // through.
  slider->onRelease = [] {
    if (auto* sound = SoundManager::Instance()) sound->KeepVolumes();
  };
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
  // Both buttons of a pair get the same toggle, because UpdateDisplay leaves only the one for the
  // current state visible.
  Rewire(mainSoundSwitch0, toggleEffects);
  Rewire(mainSoundSwitch1, toggleEffects);
  Rewire(battleSoundSwitch0, toggleMusic);
  Rewire(battleSoundSwitch1, toggleMusic);
  Rewire(effectsVolumeSlider, &SoundManager::SetEffectsVolume, [this] { UpdateDisplay(); });
  Rewire(musicVolumeSlider, &SoundManager::SetMusicVolume, [this] { UpdateDisplay(); });
}

void SettingsWindow::UpdateDisplay() {
  SoundManager* sound = SoundManager::Instance();
  const bool effects = sound && sound->mainSound();
  const bool music = sound && sound->musicSound();
  ShowIf(mainSoundSwitch0, !effects);
  ShowIf(mainSoundSwitch1, effects);
  ShowIf(battleSoundSwitch0, !music);
  ShowIf(battleSoundSwitch1, music);
  ShowVolume(effectsVolumeSlider, effectsVolumeTxt, sound ? sound->effectsVolume() : 0);
  ShowVolume(musicVolumeSlider, musicVolumeTxt, sound ? sound->musicVolume() : 0);
}

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays every sound of the game and owns the effects and music settings. One instance lives for
// the whole run, and so do its music and ambience routines: they belong to its own object, which
// survives scene loads. Fades and waits run in scaled game time.
class SoundManager : public engine::PersistentSingleton<SoundManager> {
 public:
  engine::Ref<engine::AudioSource> ClickSource;
  engine::Ref<engine::AudioSource> WinBattleSource;
  engine::Ref<engine::AudioSource> AmbientSource;
  engine::Ref<engine::AudioSource> OSTSource;
  std::vector<std::shared_ptr<engine::AudioClip>> ambientMusic;
  std::vector<std::shared_ptr<engine::AudioClip>> ostMusic;
  std::shared_ptr<engine::AudioClip> winBattleMusic;
  // The defeat's answer to the win jingle, played as the end window shows a defeat.
  std::shared_ptr<engine::AudioClip> loseBattleMusic;
  std::shared_ptr<engine::AudioClip> clickFxSound;
  // Played at volume 1 instead of defaulVolume.
  std::shared_ptr<engine::AudioClip> arrowSound;
  float defaulVolume = 0.4f;
  // Minutes of silence before each ambience clip.
  float ambientDelayInMin = 0;
  // The running music routine; empty while the music is stopped.
  engine::RoutineHandle ostCoroutine;

  // Effects on.
  bool mainSound() const { return mainSound_; }
  // Music and ambience on.
  bool musicSound() const { return musicSound_; }

  // Takes the settings from the save record and fades the sources to them. Runs again after
  // every scene load.
  void Init();
  // Plays clip on source; with effects off it still plays, at volume 0.
  void Play(const std::shared_ptr<engine::AudioClip>& clip,
            const engine::Ref<engine::AudioSource>& source);
  void ClickSound();
  void WinBattleSound();
  // Plays loseBattleMusic on WinBattleSource, as an effect.
  void LoseBattleSound();
  // Does nothing while the music already runs, except take back a fade-out still under way.
  void PlayMusic();
  // Fades the ambience out, then ends the ambience routine that was running at the call.
  void StopAmbient();
  // Fades the music out, then ends the music routine.
  void StopMusic();
  // Starts nothing while music is off.
  void PlayAmbient();
  // Each toggle flips its setting, stores it in the in-memory save record and fades the sources.
  void ChangeMainSound();
  void ChangeMusicSound();
  // Fades the four sources to the volumes the settings give.
  void UpdateSound();

  // The player's volume sliders, 0..100 %, kept in the preferences: a level on every effect
  // (the click, the jingle and every source Play is given) and on the music and ambience, heard
  // at once and on top of the on/off settings, which still mute whatever the slider says.
  int effectsVolume() const { return effectsVolume_; }
  int musicVolume() const { return musicVolume_; }
  // Out-of-range values are clamped; the preferences change in memory.
  void SetEffectsVolume(int percent);
  void SetMusicVolume(int percent);
  // Writes the preferences, as a slider is let go.
  void KeepVolumes();
  static constexpr const char* kEffectsVolumeKey = "effectsVolume";
  static constexpr const char* kMusicVolumeKey = "musicVolume";

 protected:
  // Builds the sources and assigns the game's clips and the scene's sound settings to whatever
  // the scene left unset.
  void OnAwake() override;

 private:
  engine::Routine MusicRoutine();
  engine::Routine AmbientRoutine();

  void ApplyVolumes();

  bool mainSound_ = true;
  bool musicSound_ = true;
  int effectsVolume_ = 100;
  int musicVolume_ = 100;
  engine::RoutineHandle ambientCoroutine;
  engine::Tween musicFadeOut;
};

}  // namespace game

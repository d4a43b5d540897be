/*
 * Plays effects, music and ambience through four sources, each with two separate levels: volume,
 * which the on/off settings and fades drive, and gain, which carries the player's sliders, so
 * neither overwrites the other. OnAwake creates the sources and fetches the clips; Init then reads
 * the save and the preferences and fades the sources to match. Effects go through Play, while
 * music and ambience are looping routines kept by their handles. Stopping either one fades its
 * source first and ends the routine when the fade completes.
 */
#include "game/services/sound_manager.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_tweens.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/assets.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "game/core/config_loader.h"
#include "game/core/current_records.h"
#include "game/core/game_config.h"
#include "game/core/save_data.h"

namespace game {

namespace {

constexpr float kFadeDuration = 2;

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  return engine::AudioClipCache::Get(engine::Assets::SoundPath(name));
}

std::vector<std::shared_ptr<engine::AudioClip>> Clips(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (const char* name : names) clips.push_back(Clip(name));
  return clips;
}

engine::AudioSource* MakeSource(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
}

// Returns an empty tween when there is no source. StopMusic and StopAmbient test for an inactive
// tween, since no completion callback would come to end their routine.
engine::Tween Fade(const engine::Ref<engine::AudioSource>& source, float volume) {
  if (!source) return {};
  return engine::DOFade(source.Get(), volume, kFadeDuration);
}

void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

constexpr int kFullVolume = 100;

// Bounds sliders and stored preferences alike: 130 becomes 100 and -5 becomes 0.
int Percent(int value) {
  return std::clamp(value, 0, kFullVolume);
}

float Gain(int percent) {
  return static_cast<float>(percent) / kFullVolume;
}

void SetGain(const engine::Ref<engine::AudioSource>& source, int percent) {
  if (source) source->SetGain(Gain(percent));
}

}  // namespace

void SoundManager::OnAwake() {
  engine::Transform* root = transform();
  ClickSource = MakeSource("ClickSource", root);
  WinBattleSource = MakeSource("WinBattleSource", root);
  AmbientSource = MakeSource("AmbientSource", root);
  OSTSource = MakeSource("OSTSource", root);
  ambientMusic = Clips({"ambience_1", "ambience_2", "ambience_3"});
  ostMusic = Clips({"music_1", "music_2", "music_3"});
  winBattleMusic = Clip("win");
  loseBattleMusic = Clip("lose");
  clickFxSound = Clip("click");
  arrowSound = Clip("arrow");
  const SoundSettings& settings = CurrentConfig().scene.sound;
  defaulVolume = settings.defaulVolume;
  ambientDelayInMin = settings.ambientDelayInMin;
}

void SoundManager::Init() {
  // Running fades are finished before any volume is set, or they would go on writing over the
  // zeros below.
  for (const auto* source : {&ClickSource, &WinBattleSource, &AmbientSource, &OSTSource}) {
    // With callbacks: a fade-out begun before the reload must still end its routine.
    if (*source) engine::TweenManager::Complete(source->Get(), true);
  }
  // Without a save record the current on/off settings stay as they are.
  if (const SaveData* record = CurrentSave()) {
    mainSound_ = record->mainSound;
    musicSound_ = record->musicSound;
  }
  // Starts every source from silence, so UpdateSound fades them in instead of letting them jump.
  for (const auto* source : {&ClickSource, &WinBattleSource, &AmbientSource, &OSTSource}) {
    SetVolume(*source, 0);
  }
  effectsVolume_ = Percent(engine::Preferences::GetInt(kEffectsVolumeKey, kFullVolume));
  musicVolume_ = Percent(engine::Preferences::GetInt(kMusicVolumeKey, kFullVolume));
  ApplyVolumes();
  UpdateSound();
}

void SoundManager::SetEffectsVolume(int percent) {
  effectsVolume_ = Percent(percent);
  engine::Preferences::SetInt(kEffectsVolumeKey, effectsVolume_);
  ApplyVolumes();
}

void SoundManager::SetMusicVolume(int percent) {
  musicVolume_ = Percent(percent);
  engine::Preferences::SetInt(kMusicVolumeKey, musicVolume_);
  ApplyVolumes();
}

void SoundManager::KeepVolumes() {
  if (const engine::Result<void> saved = engine::Preferences::Save(); !saved)
    engine::Log::Error("cannot save the preferences: {}", saved.Error());
}

void SoundManager::ApplyVolumes() {
  SetGain(ClickSource, effectsVolume_);
  SetGain(WinBattleSource, effectsVolume_);
  SetGain(OSTSource, musicVolume_);
  SetGain(AmbientSource, musicVolume_);
}

void SoundManager::Play(const std::shared_ptr<engine::AudioClip>& clip,
                        const engine::Ref<engine::AudioSource>& source) {
  if (!source) return;
  // The null check keeps a missing clip from matching an arrowSound that is itself null. With
  // effects off, the arrow is silent too.
  const float volume = !mainSound_ ? 0.0f : (clip && clip == arrowSound ? 1.0f : defaulVolume);
  source->SetVolume(volume);
  // ApplyVolumes reaches only the manager's own four sources. A source passed in from elsewhere
  // takes the slider's level here and keeps it until its next Play.
  source->SetGain(Gain(effectsVolume_));
  source->SetClip(clip);
  source->Play();
}

void SoundManager::ClickSound() {
  Play(clickFxSound, ClickSource);
}

void SoundManager::WinBattleSound() {
  Play(winBattleMusic, WinBattleSource);
}

void SoundManager::LoseBattleSound() {
  Play(loseBattleMusic, WinBattleSource);
}

// Changes volumes only. The routines run on at volume 0 while music is off, so switching it back
// on fades into whatever is playing by then.
void SoundManager::UpdateSound() {
  Fade(WinBattleSource, mainSound_ ? defaulVolume : 0);
  Fade(ClickSource, mainSound_ ? 1 : 0);
  Fade(OSTSource, musicSound_ ? defaulVolume : 0);
  Fade(AmbientSource, musicSound_ ? defaulVolume : 0);
}

void SoundManager::ChangeMainSound() {
  mainSound_ = !mainSound_;
  if (SaveData* record = CurrentSave()) record->mainSound = mainSound_;
  UpdateSound();
}

void SoundManager::ChangeMusicSound() {
  musicSound_ = !musicSound_;
  if (SaveData* record = CurrentSave()) record->musicSound = musicSound_;
  UpdateSound();
}

void SoundManager::PlayMusic() {
  if (ostCoroutine) {
    // A fade-out still under way would end the music just asked for.
    if (!musicFadeOut.IsActive()) return;
    // Killed, not completed: completing the fade would run the callback that stops the routine.
    musicFadeOut.Kill();
  } else {
    ostCoroutine = StartRoutine(MusicRoutine());
  }
  Fade(OSTSource, defaulVolume);
}

void SoundManager::StopMusic() {
  // A second call during the fade-out leaves the first fade and its callback in charge.
  if (!ostCoroutine || musicFadeOut.IsActive()) return;
  musicFadeOut = Fade(OSTSource, 0);
  // No fade is running, so the routine is ended here at once.
  if (!musicFadeOut.IsActive()) {
    StopRoutine(ostCoroutine);
    ostCoroutine = {};
    return;
  }
  // Emptying the handle matters as much as stopping the routine: PlayMusic takes a set handle to
  // mean that music is running and would not start it again.
  musicFadeOut.OnComplete([this] {
    StopRoutine(ostCoroutine);
    ostCoroutine = {};
  });
}

void SoundManager::PlayAmbient() {
  if (!musicSound_) return;
  // The handle is the only way to end a routine: never drop one that still runs.
  StopRoutine(ambientCoroutine);
  ambientCoroutine = StartRoutine(AmbientRoutine());
  Fade(AmbientSource, defaulVolume);
}

void SoundManager::StopAmbient() {
  // The callback holds its own copy because PlayAmbient may store a new routine in
  // ambientCoroutine before the fade ends; only the old one must stop.
  const engine::RoutineHandle running = ambientCoroutine;
  engine::Tween fade = Fade(AmbientSource, 0);
  if (!fade.IsActive()) {
    StopRoutine(running);
    return;
  }
  fade.OnComplete([this, running] { StopRoutine(running); });
}

engine::Routine SoundManager::MusicRoutine() {
  for (;;) {
    bool played = false;
    // Indexes and rereads the size at each step, because a reassigned playlist would invalidate
    // iterators held across the wait.
    for (size_t i = 0; i < ostMusic.size(); ++i) {
      // A copy: the playlist may be reassigned while this clip plays.
      const std::shared_ptr<engine::AudioClip> clip = ostMusic[i];
      if (!clip || !OSTSource) continue;
      OSTSource->SetClip(clip);
      OSTSource->Play();
      played = true;
      co_await engine::Wait(clip->length());
    }
    // Without a single playable clip the loop would never yield.
    if (!played) co_return;
  }
}

engine::Routine SoundManager::AmbientRoutine() {
  for (;;) {
    bool played = false;
    for (size_t i = 0; i < ambientMusic.size(); ++i) {
      // The delay is in minutes, so 1.5 waits 90 seconds, and it comes before every clip, the
      // first included.
      co_await engine::Wait(ambientDelayInMin * 60);
      // The list may have become shorter during the wait, so the index is checked again before
      // use.
      if (i >= ambientMusic.size()) break;
      const std::shared_ptr<engine::AudioClip> clip = ambientMusic[i];
      if (!clip || !AmbientSource) continue;
      AmbientSource->SetClip(clip);
      AmbientSource->Play();
      played = true;
      co_await engine::Wait(clip->length());
    }
    // A whole pass without a playable clip ends the routine; with a delay of 0 it would otherwise
    // spin for nothing.
    if (!played) co_return;
  }
}

}  // namespace game

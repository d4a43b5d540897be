/*
 * Tests SoundManager's volumes, switches, playlists and fades on real audio sources with generated
 * clips and a dummy audio driver. The fixture loads a small "Game" scene holding a save manager
 * and the sound manager, fills in the clips and calls Init, as the game's start-up does. The tests
 * then step time past fades and clip lengths and read the sources. Fades last 2 s and clips 1 s,
 * so the moment of a check decides which routine should be heard.
 */
#include "game/services/sound_manager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/scoped_env.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/core/save_manager.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// Differs from 1 so that the sources held at the default volume can be told from those at full
// volume.
constexpr float kVolume = 0.4f;
// Clips of one second and 0.6 s of silence before each ambience clip.
constexpr float kClipSeconds = 1;
// In minutes: 0.01 is the 0.6 s of silence.
constexpr float kAmbientDelayInMin = 0.01f;
// A fade is 2 s; a little more lets it land.
constexpr float kFadeSeconds = 2.1f;

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    // The temporary folder is already in place, since members are built before SetUp; reloading
    // drops values an earlier test left in memory.
    engine::Preferences::Reload();
    ASSERT_TRUE(engine::Audio::Open());
    effect = MakeClip("effect", 0.2f);
    arrow = MakeClip("arrow", 0.2f);
    musicA = MakeClip("music_a", kClipSeconds);
    musicB = MakeClip("music_b", kClipSeconds);
    ambienceA = MakeClip("ambience_a", kClipSeconds);
    ambienceB = MakeClip("ambience_b", kClipSeconds);
    engine::SceneManager::ClearRegistry();
    // Stands in for the scene "Game": a scene save manager and the persistent sound manager.
    engine::SceneManager::Register("Game", [] {
      engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
      engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    });
    engine::SceneManager::LoadScene("Game");
    // The scene is up, and Instance() set, after this frame.
    engine::Application::StepFrames(1);
    sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // What the scene sets on the manager, then the start-up sequence's Init.
    sound->ostMusic = {musicA, musicB};
    sound->ambientMusic = {ambienceA, ambienceB};
    sound->arrowSound = arrow;
    sound->clickFxSound = effect;
    sound->defaulVolume = kVolume;
    sound->ambientDelayInMin = kAmbientDelayInMin;
    // Comes last because the clips and volumes above have to be in place when the manager sets up
    // its sources.
    sound->Init();
  }
  void TearDown() override {
    // The scene and its sources go first, while the audio device is still open.
    engine::Application::Shutdown();
    engine::SceneManager::ClearRegistry();
    engine::Audio::Close();
  }

  Clip MakeClip(const std::string& name, float seconds) {
    const auto path = folder.Path() / (name + ".wav");
    WriteWav(path, {22050, 1, 16, seconds});
    Clip clip = engine::AudioClip::Load(path.string());
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_NE(clip, nullptr);
    return clip;
  }

  static void Step(float seconds) { engine::Application::StepSeconds(seconds); }

  // Declared first, so the driver is chosen before anything opens audio and is restored after all
  // the other members are gone.
  platform_test::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  game_test::TempDataFolder folder;
  // The clips of the game's asset folder are not there: their load errors stay in the capture.
  engine::Log::Capture log;
  Clip effect, arrow, musicA, musicB, ambienceA, ambienceB;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, PlayVolumeFollowsTheEffectsSettingOnly) {
  struct Case {
    bool effectsOn;
    bool arrowClip;
    float volume;
  };
  const Case cases[] = {
      {true, true, 1}, {true, false, kVolume}, {false, true, 0}, {false, false, 0}};
  engine::AudioSource* source =
      engine::GameObject::Create("unit")->AddComponent<engine::AudioSource>();
  // The music setting plays no part.
  sound->ChangeMusicSound();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "effects " << c.effectsOn << " arrow " << c.arrowClip);
    // The call flips the setting, so it is made only when the current state differs from the
    // wanted one.
    if (sound->mainSound() != c.effectsOn) sound->ChangeMainSound();
    const Clip& clip = c.arrowClip ? arrow : effect;
    sound->Play(clip, source);
    // With effects on, the arrow clip plays at full volume and another clip at the default 0.4;
    // with effects off both get 0.
    EXPECT_FLOAT_EQ(source->volume(), c.volume);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->isPlaying()) << "a muted effect still plays";
  }
}

TEST_F(SoundManagerTest, SettingsComeFromTheRecordAndTogglesWriteItBack) {
  SaveData& record = SaveManager::Instance()->GameData();
  EXPECT_TRUE(sound->mainSound() && sound->musicSound()) << "a new record has both on";
  // Written straight into the record, past the manager, which takes it over at the next Init.
  record.mainSound = false;
  // Lets the fade from SetUp's Init land, so the zeros read after the second Init are its doing
  // and not a rise that had barely begun.
  Step(kFadeSeconds);
  sound->Init();
  EXPECT_FLOAT_EQ(sound->ClickSource->volume(), 0) << "Init starts every source from silence";
  EXPECT_FLOAT_EQ(sound->OSTSource->volume(), 0);
  Step(kFadeSeconds);
  EXPECT_FALSE(sound->mainSound());
  EXPECT_FLOAT_EQ(sound->ClickSource->volume(), 0);
  EXPECT_FLOAT_EQ(sound->WinBattleSource->volume(), 0);
  EXPECT_FLOAT_EQ(sound->OSTSource->volume(), kVolume);
  EXPECT_FLOAT_EQ(sound->AmbientSource->volume(), kVolume);

  // Both calls flip: effects go from off to on, music from on to off. The record changes at once,
  // the sources after the fade.
  sound->ChangeMainSound();
  sound->ChangeMusicSound();
  EXPECT_TRUE(record.mainSound);
  EXPECT_FALSE(record.musicSound);
  Step(kFadeSeconds);
  EXPECT_FLOAT_EQ(sound->ClickSource->volume(), 1);
  EXPECT_FLOAT_EQ(sound->WinBattleSource->volume(), kVolume);
  EXPECT_FLOAT_EQ(sound->OSTSource->volume(), 0);
  EXPECT_FLOAT_EQ(sound->AmbientSource->volume(), 0);
}

TEST_F(SoundManagerTest, VolumeSlidersScaleWhatIsHeardAndTheSwitchesStillMute) {
  // The sources must have reached their full values, or the products below would contain part of a
  // fade.
  Step(kFadeSeconds);
  engine::AudioSource* unit =
      engine::GameObject::Create("unit")->AddComponent<engine::AudioSource>();
  sound->SetEffectsVolume(30);
  sound->SetMusicVolume(55);
  // At once, also while a fade runs or the game is paused.
  EXPECT_FLOAT_EQ(sound->ClickSource->heardVolume(), 0.3f);
  // What is heard is the source's volume times the slider's gain: 0.4 * 0.3 = 0.12 here and 0.4 *
  // 0.55 = 0.22 for the music.
  EXPECT_FLOAT_EQ(sound->WinBattleSource->heardVolume(), kVolume * 0.3f);
  EXPECT_FLOAT_EQ(sound->OSTSource->heardVolume(), kVolume * 0.55f);
  EXPECT_FLOAT_EQ(sound->AmbientSource->gain(), 0.55f);
  sound->Play(effect, unit);
  EXPECT_FLOAT_EQ(unit->heardVolume(), kVolume * 0.3f);
  sound->Play(arrow, unit);
  EXPECT_FLOAT_EQ(unit->heardVolume(), 0.3f);
  EXPECT_EQ(engine::Preferences::GetInt(SoundManager::kEffectsVolumeKey), 30);
  EXPECT_EQ(engine::Preferences::GetInt(SoundManager::kMusicVolumeKey), 55);

  // The switch works on the volume and the slider on the gain, so the product is 0 although the
  // slider still stands at 30.
  sound->ChangeMainSound();
  Step(kFadeSeconds);
  sound->Play(effect, unit);
  EXPECT_FLOAT_EQ(unit->heardVolume(), 0) << "the effects switch mutes whatever the slider says";
  EXPECT_FLOAT_EQ(sound->ClickSource->heardVolume(), 0);

  // Slider values are held to 0 to 100: 250 becomes 100 and -5 becomes 0.
  sound->SetEffectsVolume(250);
  EXPECT_EQ(sound->effectsVolume(), 100);
  sound->SetMusicVolume(-5);
  EXPECT_EQ(sound->musicVolume(), 0);
  EXPECT_FLOAT_EQ(sound->OSTSource->heardVolume(), 0);
}

TEST_F(SoundManagerTest, VolumesComeBackFromThePreferencesAndABadOneIsClamped) {
  EXPECT_EQ(sound->effectsVolume(), 100) << "no preference: full volume";
  EXPECT_EQ(sound->musicVolume(), 100);
  sound->SetEffectsVolume(40);
  sound->SetMusicVolume(70);
  // Has to come before the reload, so that the Init below finds 40 and 70 among the preferences
  // read back.
  sound->KeepVolumes();
  engine::Preferences::Reload();
  sound->Init();
  EXPECT_EQ(sound->effectsVolume(), 40);
  EXPECT_EQ(sound->musicVolume(), 70);
  EXPECT_FLOAT_EQ(sound->ClickSource->gain(), 0.4f);

  // Set directly, past the clamping setters, so the out-of-range values reach Init and have to be
  // clamped there.
  engine::Preferences::SetInt(SoundManager::kEffectsVolumeKey, 400);
  engine::Preferences::SetInt(SoundManager::kMusicVolumeKey, -1);
  sound->Init();
  EXPECT_EQ(sound->effectsVolume(), 100);
  EXPECT_EQ(sound->musicVolume(), 0);
}

TEST_F(SoundManagerTest, PlayMusicTwiceStartsOneRoutine) {
  sound->PlayMusic();
  sound->PlayMusic();
  EXPECT_TRUE(sound->ostCoroutine);
  sound->StopMusic();
  // The stop fades the music out first and ends the routine after that, so the handle is checked
  // once the 2 s are over.
  Step(kFadeSeconds);
  EXPECT_FALSE(sound->ostCoroutine);

  // A second routine would go on putting clips on the source.
  Step(2 * kClipSeconds);
  EXPECT_FALSE(sound->OSTSource->isPlaying());
}

TEST_F(SoundManagerTest, MusicOffLeavesBothPlaylistsRunningSilently) {
  sound->PlayMusic();
  sound->PlayAmbient();
  // Switched off after both playlists have started, so it mutes them without stopping them; the
  // next test switches it off beforehand.
  sound->ChangeMusicSound();
  // Music: A 0-1 s, B 1-2 s, A 2-3 s. Ambience: silence 0-0.6 s, A 0.6-1.6 s, silence, B 2.2-3.2 s.
  Step(2.5f);
  EXPECT_FLOAT_EQ(sound->OSTSource->volume(), 0);
  EXPECT_FLOAT_EQ(sound->AmbientSource->volume(), 0);
  EXPECT_TRUE(sound->ostCoroutine);
  EXPECT_TRUE(sound->OSTSource->isPlaying());
  EXPECT_EQ(sound->OSTSource->clip(), musicA) << "the playlist went round once";
  EXPECT_TRUE(sound->AmbientSource->isPlaying());
  EXPECT_EQ(sound->AmbientSource->clip(), ambienceB);

  // Switching back on raises the volume of the clips already running; no playlist has to be
  // started again.
  sound->ChangeMusicSound();
  Step(kFadeSeconds);
  EXPECT_FLOAT_EQ(sound->OSTSource->volume(), kVolume);
  EXPECT_FLOAT_EQ(sound->AmbientSource->volume(), kVolume);
}

TEST_F(SoundManagerTest, NoAmbienceStartsWhileMusicIsOffAtBattleStart) {
  sound->ChangeMusicSound();
  sound->StopMusic();
  // With the music off this starts no routine, and switching the music on afterwards does not make
  // up for it.
  sound->PlayAmbient();
  sound->ChangeMusicSound();
  // 4.1 s in all, far beyond the 0.6 s after which a running ambience would have put on its first
  // clip.
  Step(kFadeSeconds + 2 * kClipSeconds);
  EXPECT_FLOAT_EQ(sound->AmbientSource->volume(), kVolume) << "the source fades up";
  EXPECT_EQ(sound->AmbientSource->clip(), nullptr) << "but nothing plays on it";
}

TEST_F(SoundManagerTest, StopAmbientEndsOnlyTheRoutineRunningAtTheCall) {
  sound->PlayAmbient();
  sound->StopAmbient();
  sound->PlayAmbient();
  // The stop's fade ends at 2 s; the new routine's second clip starts at 2.2 s.
  Step(2.5f);
  // Had the stop ended the new routine as well, it would have been gone at 2 s, and ambience_b
  // would never have started at 2.2 s.
  EXPECT_TRUE(sound->AmbientSource->isPlaying());
  EXPECT_EQ(sound->AmbientSource->clip(), ambienceB);
}

TEST_F(SoundManagerTest, ReloadAfterABattleStartsTheMenuMusicAgainAndEndsTheAmbience) {
  sound->PlayMusic();
  // A battle starts and is left before the music has faded out.
  sound->StopMusic();
  sound->PlayAmbient();
  // Shorter than both the 2 s music fade and the 0.6 s silence, so the stop is still pending and
  // no ambience clip has been set.
  Step(0.5f);

  // What the level manager runs on the load, then the start-up sequence.
  engine::SceneManager::LoadScene("Game");
  engine::Application::StepFrames(1);
  ASSERT_EQ(SoundManager::Instance(), sound) << "one manager for the whole run";
  sound->StopAmbient();
  sound->PlayMusic();
  // Init must end the ambience whose stop is still fading, and must leave the music just requested
  // running although an earlier stop was pending.
  sound->Init();

  // 3 s pass the end of the old music fade, which would by now have stopped the new music, and the
  // time the first ambience clip was due.
  Step(3 * kClipSeconds);
  EXPECT_TRUE(sound->ostCoroutine);
  EXPECT_TRUE(sound->OSTSource->isPlaying());
  EXPECT_FLOAT_EQ(sound->OSTSource->volume(), kVolume);
  // Its first clip was due 0.6 s after the battle began.
  EXPECT_EQ(sound->AmbientSource->clip(), nullptr) << "the ambience routine ended at Init";
}

}  // namespace
}  // namespace game

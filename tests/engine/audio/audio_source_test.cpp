/*
 * Checks when a source counts as playing, where its playhead stands and which mixer channels it
 * holds. The fixture opens the dummy audio device, writes a half-second clip and gives it to one
 * source. Tests then step the application and compare the source's state with the seconds passed,
 * including once with the device closed, where only elapsed time can end the clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/channel_pool.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/engine_fixture.h"
#include "engine/platform/log.h"
#include "engine/platform/scoped_env.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace {

constexpr float kClipSeconds = 0.5f;

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Audio::Open());
    const auto path = folder_.Path() / "step.wav";
    WriteWav(path, {22050, 1, 16, kClipSeconds});
    clip_ = AudioClip::Load(path.string());
    ASSERT_NE(clip_, nullptr);
    source_ = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source_->SetClip(clip_);
  }
  void TearDown() override {
    // Objects go first, then the clip they play, then the device.
    EngineTest::TearDown();
    clip_.reset();
    Audio::Close();
  }

  platform_test::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  platform_test::TempFolder folder_;
  std::shared_ptr<AudioClip> clip_;
  AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlayingEndsWhenTheClipLengthHasPassedInRealTime) {
  // Game time runs at a quarter speed: the clip still ends after its real length.
  Time::SetTimeScale(0.25f);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  // 0.4 s is short of the 0.5 s clip and 0.55 s is past it, while only about 0.14 s of game time
  // has gone by.
  Application::StepSeconds(kClipSeconds - 0.1f);
  EXPECT_TRUE(source_->isPlaying());
  Application::StepSeconds(0.15f);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopingSourceStaysPlayingUntilStopped) {
  source_->SetLoop(true);
  source_->Play();
  // 2.65 s is five whole passes plus 0.15 s; the playhead reports the time within the current
  // pass.
  Application::StepSeconds(kClipSeconds * 5.3f);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), kClipSeconds * 0.3f, 0.02f);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(ChannelPool::busyCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndDisablingStops) {
  source_->Play();
  Application::StepSeconds(0.2f);
  source_->Pause();
  EXPECT_FALSE(source_->isPlaying());
  // Longer than the whole clip, so a playhead that kept running during the pause would not come
  // back at 0.2 s.
  Application::StepSeconds(1.0f);
  source_->UnPause();
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.2f, 0.02f);

  source_->gameObject()->SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsBeyondTheChannelCountAreDroppedQuietly) {
  source_->SetLoop(true);
  source_->Play();
  Log::Capture capture;
  // The looping source holds one channel, so kChannels - 1 one-shots find room and the last nine
  // are dropped.
  for (int i = 0; i < Audio::kChannels + 8; ++i) source_->PlayOneShot(clip_, 0.5f);
  EXPECT_EQ(ChannelPool::busyCount(), Audio::kChannels);
  EXPECT_TRUE(capture.Lines().empty());
  // The source's own channel is still its own.
  source_->Stop();
  EXPECT_EQ(ChannelPool::busyCount(), Audio::kChannels - 1);
}

TEST_F(AudioSourceTest, SourcesKeepTimeWithoutADevice) {
  Audio::Close();
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  Application::StepSeconds(kClipSeconds + 0.05f);
  EXPECT_FALSE(source_->isPlaying());
}

}  // namespace

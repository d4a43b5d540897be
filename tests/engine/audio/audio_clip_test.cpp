/*
 * Checks that a clip knows its length with or without a device, decodes for the device only on
 * demand, and is shared through a cache that also remembers failures. Generated WAV files in a
 * temporary folder supply the input. SDL's dummy audio driver lets the device open without sound
 * hardware.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/wav_writer.h"
#include "engine/engine_fixture.h"
#include "engine/platform/log.h"
#include "engine/platform/scoped_env.h"
#include "engine/platform/temp_folder.h"

using namespace engine;

namespace {

class AudioClipTest : public EngineTest {
 protected:
  void TearDown() override {
    // Cached clips go before the device closes, so that chunks decoded for it do not outlive it.
    AudioClipCache::Clear();
    Audio::Close();
    EngineTest::TearDown();
  }
  platform_test::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  platform_test::TempFolder folder_;
};

TEST_F(AudioClipTest, LengthComesFromTheDecodedSamplesWithOrWithoutADevice) {
  const WavFormat formats[] = {
      {22050, 1, 16, 0.5f}, {44100, 2, 16, 1.25f}, {8000, 1, 8, 2.0f}, {48000, 2, 16, 0.1f}};
  for (bool open : {true, false}) {
    if (open) {
      ASSERT_TRUE(Audio::Open());
    }
    for (const auto& f : formats) {
      SCOPED_TRACE(::testing::Message() << f.frequency << " Hz, " << f.channels << " channels, "
                                        << f.bitsPerSample << " bits, device " << open);
      const auto path = folder_.Path() / ("clip" + std::to_string(f.frequency) + ".wav");
      WriteWav(path, f);
      auto clip = AudioClip::Load(path.string());
      ASSERT_NE(clip, nullptr);
      EXPECT_NEAR(clip->length(), f.seconds, 0.002f);
      // The length needs no device, but a chunk is made only for an open one.
      EXPECT_EQ(clip->chunk() != nullptr, open);
    }
    Audio::Close();
  }
}

TEST_F(AudioClipTest, AWavIsDecodedForTheDeviceOnlyWhenFirstPlayed) {
  ASSERT_TRUE(Audio::Open());
  const auto path = folder_.Path() / "music.wav";
  WriteWav(path, {22050, 1, 16, 3.0f});
  auto clip = AudioClip::Load(path.string());
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->decoded());
  EXPECT_NEAR(clip->length(), 3.0f, 0.002f);

  // The first chunk() call does the decoding and later calls return the same pointer. Reading the
  // length above must not have triggered it.
  Mix_Chunk* chunk = clip->chunk();
  ASSERT_NE(chunk, nullptr);
  EXPECT_TRUE(clip->decoded());
  EXPECT_EQ(clip->chunk(), chunk);
  // The device's copy: 44.1 kHz stereo 16-bit for 3 s.
  EXPECT_NEAR(static_cast<double>(chunk->alen),
              3.0 * Audio::kFrequency * Audio::kOutputChannels * 2, 64);
}

TEST_F(AudioClipTest, CacheLoadsAPathOnceAndReportsAMissingFileOnce) {
  ASSERT_TRUE(Audio::Open());
  const auto path = (folder_.Path() / "hit.wav").string();
  WriteWav(path, {});
  EXPECT_EQ(AudioClipCache::Get(path), AudioClipCache::Get(path));

  Log::Capture capture;
  const auto missing = (folder_.Path() / "missing.wav").string();
  EXPECT_EQ(AudioClipCache::Get(missing), nullptr);
  EXPECT_EQ(AudioClipCache::Get(missing), nullptr);
  // The failed load is remembered too, so two lookups of the missing path leave a single log line.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.Contains("missing.wav"));
}

}  // namespace

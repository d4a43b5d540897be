#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/scoped_env.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/window.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace app {
namespace {

// A window on SDL's dummy video driver: it can be hidden like a real one.
class FramePacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::WindowOptions options;
    options.width = 320;
    options.height = 180;
    ASSERT_TRUE(engine::Window::Open(options));
  }
  void TearDown() override {
    engine::Window::Close();
    engine::Time::Reset();
  }
};

TEST_F(FramePacerTest, AShownWindowsFramesNeverComeFasterThanTheTargetRate) {
  FramePacer pacer(false);
  // Just a lower bound is checked: a busy machine may make a frame longer, but not shorter.
  for (int frame = 0; frame < 10; ++frame) EXPECT_GE(pacer.NextFrame(), 1.0f / 60.0f);
}

TEST_F(FramePacerTest, AHiddenWindowDrawsNothingAndItsFramesComeAFewTimesASecond) {
  engine::Window* window = engine::Window::Current();
  ASSERT_TRUE(window->shown());
  SDL_HideWindow(window->sdlWindow());
  EXPECT_FALSE(window->shown());

  FramePacer pacer(false);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_GE(pacer.NextFrame(), 1.0f / FramePacer::kHiddenFrameRate);
    // The frames do run while the window is hidden, so the zero count below means that nothing was
    // presented.
    engine::Application::RunFrame(1.0f / FramePacer::kHiddenFrameRate);
  }
  EXPECT_EQ(window->presentedFrames(), 0);

  SDL_ShowWindow(window->sdlWindow());
  engine::Application::RunFrame(1.0f / 60.0f);
  EXPECT_EQ(window->presentedFrames(), 1);
}

// Nothing on screen changes: after a short while the frames slow to the resting rate, drawing
// nothing new; the first change is drawn and the full rate is back.
TEST_F(FramePacerTest, AStillPictureRestsAndAChangeWakesTheFullRate) {
  engine::Window* window = engine::Window::Current();
  FramePacer pacer(false);
  for (int frame = 0; frame <= FramePacer::kRestAfterFrames; ++frame)
    engine::Application::RunFrame(pacer.NextFrame());
  EXPECT_EQ(window->presentedFrames(), 1);
  EXPECT_GE(window->restingFrames(), FramePacer::kRestAfterFrames);
  // The wait for events may end a hair early; the full rate's frame is a sixth of this.
  EXPECT_GE(pacer.NextFrame(), 0.9f / FramePacer::kRestingFrameRate);

  engine::Window::Invalidate();
  engine::Application::RunFrame(1.0f / 60.0f);
  EXPECT_EQ(window->presentedFrames(), 2);
  EXPECT_EQ(window->restingFrames(), 0);
}

class Host : public engine::Behaviour {};

engine::Routine WaitThenMark(float seconds, bool* done) {
  co_await engine::Wait(seconds);
  *done = true;
}

// Resting on a still picture, a frame still comes as a routine's timed wait ends (the next clip
// of a playlist starts on time, not up to a resting frame late), and a fade that is heard keeps
// the full rate while nothing on screen moves.
TEST_F(FramePacerTest, ARestingWindowWakesForATimedWaitAndStaysAwakeWhileAFadeIsHeard) {
  platform_test::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  platform_test::TempFolder folder;
  ASSERT_TRUE(engine::Audio::Open());
  WriteWav(folder.Path() / "tune.wav", {22050, 1, 16, 2.0f});
  const auto clip = engine::AudioClip::Load((folder.Path() / "tune.wav").string());
  ASSERT_NE(clip, nullptr);
  engine::GameObject* object = engine::GameObject::Create("Host");
  auto* host = object->AddComponent<Host>();
  auto* source = object->AddComponent<engine::AudioSource>();

  FramePacer pacer(false);
  for (int frame = 0; frame <= FramePacer::kRestAfterFrames; ++frame)
    engine::Application::RunFrame(pacer.NextFrame());
  bool done = false;
  host->StartRoutine(WaitThenMark(0.03f, &done));
  const float woken = pacer.NextFrame();
  EXPECT_GE(woken, 0.03f);
  EXPECT_LT(woken, 0.8f / FramePacer::kRestingFrameRate);
  engine::Application::RunFrame(woken);
  EXPECT_TRUE(done);
  EXPECT_GE(pacer.NextFrame(), 0.9f / FramePacer::kRestingFrameRate);

  source->SetClip(clip);
  source->Play();
  source->SetVolume(0.5f);
  engine::Application::RunFrame(1.0f / 60.0f);
  EXPECT_LT(pacer.NextFrame(), 0.8f / FramePacer::kRestingFrameRate);
  // A volume set again unchanged is no fade: rest again.
  source->SetVolume(0.5f);
  engine::Application::RunFrame(1.0f / 60.0f);
  engine::Application::RunFrame(1.0f / 60.0f);
  EXPECT_GE(pacer.NextFrame(), 0.9f / FramePacer::kRestingFrameRate);

  engine::Application::Shutdown();
  engine::Audio::Close();
}

TEST_F(FramePacerTest, HeadlessFramesAreAFixedStepWithoutSleeping) {
  FramePacer pacer(true);
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(pacer.NextFrame(), engine::Application::kDefaultFrameStep);
}

// Ten seconds of a display refreshing at each rate, with its intervals jittering by a tenth.
TEST(StepCadenceTest, TheGameStepsAtItsOwnRateWhateverTheDisplayRefreshesAt) {
  struct Case {
    int refreshHz;
    int stepsPerSecond;
  };
  for (const Case c : {Case{60, 60}, Case{75, 60}, Case{90, 60}, Case{120, 60}, Case{144, 60},
                       Case{240, 60}, Case{30, 30}}) {
    StepCadence cadence;
    int steps = 0;
    const double interval = 1.0 / c.refreshHz;
    for (int call = 0; call < 10 * c.refreshHz; ++call) {
      const double jitter = (call % 2 == 0 ? 0.1 : -0.1) * interval;
      if (cadence.Due(call * interval + jitter, 60)) ++steps;
    }
    EXPECT_NEAR(steps, 10 * c.stepsPerSecond, 2) << c.refreshHz << " Hz";
  }
}

TEST(StepCadenceTest, AfterAStallTheStepsGoOnFromThenWithoutCatchingUp) {
  StepCadence cadence;
  EXPECT_TRUE(cadence.Due(0.0, 60));
  // A hidden tab gets no animation frames for two seconds.
  EXPECT_TRUE(cadence.Due(2.0, 60));
  EXPECT_FALSE(cadence.Due(2.0 + 1.0 / 120, 60));
  EXPECT_TRUE(cadence.Due(2.0 + 1.0 / 60, 60));
}

TEST(StepCadenceTest, NoTargetRateStepsOnEveryCall) {
  StepCadence cadence;
  for (int call = 0; call < 5; ++call) EXPECT_TRUE(cadence.Due(call * 0.001, 0));
}

}  // namespace
}  // namespace app

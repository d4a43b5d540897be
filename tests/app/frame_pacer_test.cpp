#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/window.h"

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

/*
 * Runs the frame pacer beside an engine window and checks the step it returns when the window is
 * shown, hidden or not used at all. The fixture opens the window and resets the engine time around
 * each test, because both are shared by the whole process.
 */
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

TEST_F(FramePacerTest, HeadlessFramesAreAFixedStepWithoutSleeping) {
  FramePacer pacer(true);
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(pacer.NextFrame(), engine::Application::kDefaultFrameStep);
}

}  // namespace
}  // namespace app

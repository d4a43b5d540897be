/*
 * Checks when a window draws, shows itself and presents, and that its frame can be saved as a PNG.
 * Tests that need another size or other options close the fixture's window first and open their
 * own; the scene outlives that, so images can be added before or after.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/platform/log.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/ui_fixture.h"

namespace {

class WindowTest : public UiTest {};

TEST_F(WindowTest, ScreenshotWritesTheFrameAsAPngThatLoadsBack) {
  engine::Window::Close();
  OpenWindow(320, 180);
  // Half the 1920 canvas width, so it fills x from 0 to 160 of the 320 px window: 40 is red and
  // 280 is black.
  AddImage(canvas, "Red", {0, 0, 960, 1080}, {1, 0, 0, 1});
  platform_test::TempFolder folder;
  // The new temp folder has no "shots" folder in it, so Screenshot must make it.
  const std::string path = (folder.Path() / "shots" / "frame.png").string();

  ASSERT_TRUE(engine::Window::Screenshot(path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // A PNG may load in another pixel layout, so it is converted to 32-bit pixels before they are
  // read as uint32_t.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(argb->w, 320);
  EXPECT_EQ(argb->h, 180);
  auto pixel = [argb](int x, int y) {
    // The pitch is in bytes, hence the division by 4 to step in pixels.
    return static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFFu;
  };
  EXPECT_EQ(pixel(40, 90), kRed);
  EXPECT_EQ(pixel(280, 90), kBlack);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
}

TEST_F(WindowTest, ScreenshotWithoutAWindowFailsWithAnError) {
  engine::Window::Close();
  // Has to exist before the call whose message it catches.
  engine::Log::Capture capture;
  EXPECT_FALSE(engine::Window::Screenshot("/tmp/never.png"));
  EXPECT_TRUE(capture.Contains("[error] Cannot take screenshot /tmp/never.png"));
}

TEST_F(WindowTest, FramesDrawThroughTheRenderHookAndSurviveReopening) {
  engine::Image* image = AddImage(canvas, "Sprite", {100, 100, 64, 64});
  image->SetSprite(TwoToneSprite(64, 0xFFFF0000, 0xFFFF0000));
  engine::Application::StepFrames(1);
  EXPECT_EQ(PixelAt({130, 130}), kRed);

  // The old renderer's textures are gone; the sprite makes new ones for the new window.
  engine::Window::Close();
  OpenWindow(kWidth, kHeight);
  engine::Application::StepFrames(1);
  EXPECT_EQ(PixelAt({130, 130}), kRed);
}

TEST_F(WindowTest, AWindowThatOnlySimulatesDrawsNothingUntilAScreenshotAsks) {
  engine::Window::Close();
  engine::WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.headless = true;
  options.drawFrames = false;
  ASSERT_TRUE(engine::Window::Open(options));
  AddImage(canvas, "Red", {100, 100, 64, 64}, {1, 0, 0, 1});

  engine::Application::StepFrames(3);
  // Three frames have run, yet the renderer still holds no red.
  EXPECT_EQ(PixelAt({130, 130}), kBlack);

  platform_test::TempFolder folder;
  ASSERT_TRUE(engine::Window::Screenshot((folder.Path() / "shot.png").string()));
  // The screenshot drew the frame through the same renderer, so the image can now be read back.
  EXPECT_EQ(PixelAt({130, 130}), kRed);
}

// A window that waits for its first frame is never seen empty: it stays hidden until that frame
// is drawn, and shows it from then on.
TEST_F(WindowTest, AWindowWaitingForItsFirstFrameAppearsWithIt) {
  engine::Window::Close();
  engine::WindowOptions options;
  options.width = 320;
  options.height = 180;
  options.showOnFirstFrame = true;
  ASSERT_TRUE(engine::Window::Open(options));
  engine::Window* window = engine::Window::Current();
  AddImage(canvas, "Red", {0, 0, 1920, 1080}, {1, 0, 0, 1});
  EXPECT_FALSE(window->shown());

  engine::Application::StepFrames(1);
  EXPECT_TRUE(window->shown());
  // Exactly one present: no empty frame went out before the red one.
  EXPECT_EQ(window->presentedFrames(), 1);
  EXPECT_EQ(PixelAt({960, 540}), kRed);
}

}  // namespace

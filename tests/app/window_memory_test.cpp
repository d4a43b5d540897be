#include "app/window_memory.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/window.h"

namespace app {
namespace {

using engine::Preferences;

class WindowMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Storage::SetDataFolder(temp_.Path());
    Preferences::Reload();
  }
  void TearDown() override {
    engine::Window::Close();
    engine::Window::SetBordersSource({});
    engine::Storage::SetDataFolder({});
  }

  platform_test::TempFolder temp_;
};

TEST_F(WindowMemoryTest, AFirstRunRecallsNothing) {
  EXPECT_FALSE(WindowMemory::Recall());
}

TEST_F(WindowMemoryTest, WhatIsKeptIsSavedAndRecalledByTheNextRun) {
  const engine::WindowGeometry left{{{-1200, 40}, {1000, 600}}, true};
  WindowMemory::Keep(left);
  Preferences::Reload();  // as the next run reads the file
  EXPECT_EQ(WindowMemory::Recall(), left);
}

TEST_F(WindowMemoryTest, ADamagedEntryRecallsNothing) {
  WindowMemory::Keep({{{10, 10}, {800, 600}}, false});
  Preferences::SetInt("windowWidth", -5);
  EXPECT_FALSE(WindowMemory::Recall());
  Preferences::SetString("windowWidth", "wide");
  EXPECT_FALSE(WindowMemory::Recall());
  // A whole entry is kept again first, so the missing key is the only damage left to detect.
  WindowMemory::Keep({{{10, 10}, {800, 600}}, false});
  Preferences::DeleteKey("windowFullscreen");
  EXPECT_FALSE(WindowMemory::Recall());
}

// Launches as the launcher makes them: the window opens where the last run kept it, and is kept
// again at the end. A window manager places a new window's frame where asked and its client area
// inside the frame's borders, which is where SDL reports the window to be; some report those
// borders, some do not.
TEST_F(WindowMemoryTest, AKeptPlaceReopensToThePixelLaunchAfterLaunch) {
  const engine::WindowGeometry left{{{200, 150}, {800, 450}}, false};
  const struct {
    const char* frame;
    engine::FrameBorders reported;
    glm::ivec2 clientMove;
    // Frames drawn before the run ends: the window manager's move is seen in them.
    int frames;
  } cases[] = {
      {"a title bar it reports, closed before a frame", {24, 0}, {0, 24}, 0},
      {"borders it reports, closed before a frame", {30, 4}, {4, 30}, 0},
      {"a title bar it reports and a run of frames", {24, 0}, {0, 24}, 3},
      {"a thin frame it does not report", {0, 0}, {2, 2}, 3},
      {"no frame", {0, 0}, {0, 0}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    engine::Window::SetBordersSource([&c](SDL_Window*) { return c.reported; });
    WindowMemory::Keep(left);
    for (int launch = 1; launch <= 3; ++launch) {
      SCOPED_TRACE(launch);
      Preferences::Reload();
      const std::optional<engine::WindowGeometry> last = WindowMemory::Recall();
      ASSERT_TRUE(last);
      engine::WindowOptions options;
      options.position = last->rect.position;
      options.width = last->rect.size.x;
      options.height = last->rect.size.y;
      ASSERT_TRUE(engine::Window::Open(options));
      engine::Window* window = engine::Window::Current();
      const glm::ivec2 client = last->rect.position + c.clientMove;
      SDL_SetWindowPosition(window->sdlWindow(), client.x, client.y);
      for (int frame = 0; frame < c.frames; ++frame) engine::Window::PresentFrame();
      WindowMemory::Keep(window->geometry());
      engine::Window::Close();
      EXPECT_EQ(WindowMemory::Recall(), left) << "moved or resized between launches";
    }
  }
}

}  // namespace
}  // namespace app

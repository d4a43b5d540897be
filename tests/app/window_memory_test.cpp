/*
 * Checks that a window's geometry and fullscreen flag survive from one run to the next through the
 * saved preferences. The fixture moves storage into a temporary folder before each test and resets
 * the folder afterwards. Reloading the preferences between Keep and Recall stands in for a restart
 * of the program.
 */
#include "app/window_memory.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/platform/temp_folder.h"

namespace app {
namespace {

using engine::Preferences;

class WindowMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Storage::SetDataFolder(temp_.Path());
    Preferences::Reload();
  }
  void TearDown() override { engine::Storage::SetDataFolder({}); }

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

}  // namespace
}  // namespace app

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/render/assets.h"
#include "engine/scene/scene_manager.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/temp_data_folder.h"

namespace game_test {

// The real game, headless and without a window, on a fresh data folder and a fixed clock.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    engine::Preferences::Reload();
    // Frozen, so elapsed-time rules read the same however long a loaded machine takes.
    engine::Clock::Freeze();
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                       std::chrono::hours{10});
    engine::Assets::SetRoot(EPOCH_BUILD_ASSETS);
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
  void TearDown() override {
    engine::Application::Quit();
    engine::Application::Shutdown();
    engine::Clock::Reset();
    engine::LaunchOptions::Set({});
  }

  // Starts the game from its bootstrap scene, as a launch does.
  void Launch() {
    game::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    // One frame builds the bootstrap scene, the next opens "Game".
    engine::Application::StepFrames(2);
  }
  // Launches and runs until the loading screen has gone.
  void LaunchAndLoad() {
    Launch();
    engine::Application::StepSeconds(4);
  }

  std::vector<std::string> AnalyticsLines() const {
    std::vector<std::string> lines;
    std::ifstream in(folder.Path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempDataFolder folder;
};

}  // namespace game_test

#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/preferences.h"
#include "game/battle/game_modes_manager.h"
#include "game/scene/game_data_and_scenes.h"

namespace game_test {

// For managers a test builds by hand: the designer data loaded, the en-US culture and the clock
// frozen at 2026-12-23 10:00 UTC; the game mode is the default again afterwards.
class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    engine::Preferences::Reload();
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    ASSERT_TRUE(engine::Culture::SetCurrent("en-US").Ok());
    engine::Clock::Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                       std::chrono::hours{10});
    engine::Clock::Freeze();
  }
  void TearDown() override {
    engine::Application::Quit();
    engine::Application::Shutdown();
    engine::Clock::Reset();
    engine::Culture::ResetCurrent();
    game::GameModesManager::HandOverMode(game::GameMode::Default);
  }
};

}  // namespace game_test

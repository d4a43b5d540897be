#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_modes_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/game_scene_fixture.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_tab_button.h"

namespace game_test {

// The real game on a headless 1280x720 screen, so presses go through input and the event system
// exactly as a player's do.
class MenuTest : public GameSceneTest {
 protected:
  static constexpr int kLoadFrameLimit = 600;

  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::WindowOptions options;
    options.headless = true;
    ASSERT_TRUE(engine::Window::Open(options));
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    engine::Window::Close();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    game::GameModesManager::HandOverMode(game::GameMode::Default);
    game::GameManager::CollectCoins = false;
    game::GameManager::CollectCrystals = false;
  }

  // Launches a fresh save that is past the tutorial and runs until the loading screen has gone,
  // and not a frame longer.
  void LoadMenu() {
    // An empty record reads as a fresh save's defaults.
    engine::Result<game::SaveData> fresh = game::SaveData::FromJson("{}");
    ASSERT_TRUE(fresh.Ok());
    game::SaveData save = fresh.Value();
    save.tutorCompleted = true;
    engine::Preferences::SetInt(game::SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    LoadMenuAsSaved();
  }
  // Launches on the data folder as it stands (empty: a first run).
  void LoadMenuAsSaved() {
    Launch();
    RunUntilLoaded();
  }
  static void RunUntilLoaded() {
    for (int frame = 0; frame < kLoadFrameLimit && !LoadFinished(); ++frame)
      engine::Application::StepFrames(1);
    ASSERT_TRUE(LoadFinished());
  }
  static bool LoadFinished() {
    return game::GameManager::Instance() && game::GameManager::Instance()->LoadFinished();
  }

  static game::UIManager& Ui() { return *game::UIManager::Instance(); }
  static game::TabsWindow& MainBar() { return *Ui().mainTabsWindow; }

  static engine::GameObject* Widget(const std::string& name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    EXPECT_NE(found, nullptr) << "no active widget " << name;
    return found;
  }
  static bool Active(const std::string& name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found && found->activeInHierarchy();
  }

  // A player's tap at the widget's centre: down in one frame, up in the next.
  static void Tap(const std::string& name) {
    engine::GameObject* widget = Widget(name);
    ASSERT_NE(widget, nullptr);
    auto* rect = static_cast<engine::RectTransform*>(widget->transform());
    const glm::vec2 screen = engine::Canvas::CanvasToScreen(rect->worldRect().center());
    engine::Input::InjectPointerDown(screen);
    engine::Application::StepFrames(1);
    engine::Input::InjectPointerUp(screen);
    engine::Application::StepFrames(1);
  }

  static game::UITabButton* Tab(game::TabsWindow& bar, game::TabType type) {
    for (const auto& tab : bar.ActiveTabs())
      if (tab && tab->TabData().tabType == type) return tab.Get();
    return nullptr;
  }
};

}  // namespace game_test

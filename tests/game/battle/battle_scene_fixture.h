#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "game/battle/battle_field.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/battle/units_manager.h"
#include "game/core/config_loader.h"
#include "game/core/game_config.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/game_scene_fixture.h"
#include "game/scene/game_data_and_scenes.h"

namespace game_test {

// The real scene "Game" on a chosen save record, loaded to the end of start-up.
class BattleSceneTest : public GameSceneTest {
 protected:
  void TearDown() override {
    // Class-wide: it would leak into the next test.
    game::GameModesManager::HandOverMode(game::GameMode::Default);
    GameSceneTest::TearDown();
  }

  // A returning player's data folder holding save, past the tutorial, then the launch.
  void LaunchWith(game::SaveData save) {
    save.tutorCompleted = true;
    LaunchAsSaved(save);
  }
  // The same with the save's tutorial progress as it stands.
  void LaunchAsSaved(const game::SaveData& save) {
    engine::Preferences::SetInt(game::SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    LaunchAndLoad();
  }

  // What a first start writes: every member at its default.
  static game::SaveData FreshSave() { return game::SaveData::FromJson("{}").Value(); }
  static game::LevelManager& Levels() { return *game::LevelManager::Instance(); }
  static game::SaveData& Save() { return game::SaveManager::Instance()->GameData(); }
  static game::CoreScriptable& Core() { return game::CurrentConfig().core; }
  static game::GameModeMainData& Mode() {
    return *game::GameModesManager::Instance()->CurrentGameMode();
  }
  static game::BattleField& Field() { return *Mode().LevelData.BattleField; }
  static game::FoodGenerator& Food() { return *Mode().UnitsData.FoodGenerator; }
};

}  // namespace game_test

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/rewards/my_ads_manager.h"

namespace game_test {

// The real scene "Game" with the ad stand-in answering as told (five-second ads), for the views
// of the rewarded-ad offers.
class RewardViewsTest : public BattleSceneTest {
 protected:
  // Seconds from a press on an offer to the end of its ad (the ad's length and a margin).
  static constexpr float kWatchSeconds = 6;
  // And until the next ad has loaded.
  static constexpr float kNextAdSeconds = 2;

  void LaunchWith(const game::SaveData& save, engine::AdsMode ads = engine::AdsMode::Fill) {
    engine::LaunchOptions options;
    options.adsMode = ads;
    engine::LaunchOptions::Set(options);
    BattleSceneTest::LaunchWith(save);
  }
  void StartBattle() {
    Levels().StartLevel(game::GameMode::Default);
    engine::Application::StepSeconds(1);
  }

  static game::MyAdsManager& Ads() { return *game::MyAdsManager::Instance(); }
  // Active in the hierarchy: a lookup by name finds only these.
  static bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
  static engine::Button& ButtonOf(const std::string& name) {
    return *engine::GameObject::Find(name)->GetComponent<engine::Button>();
  }
  static std::string TextOf(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Text>()->text() : "<missing " + name + ">";
  }
};

}  // namespace game_test

#include "game/scene/startup_sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/game_scene_fixture.h"
#include "game/services/sound_manager.h"

namespace game {
namespace {

using game_test::GameSceneTest;

TEST(StartupSequence, StartsTheManagersInTheirFixedOrder) {
  // Each reads what the ones before it have set up: the level flow spends the currencies, the
  // evolution prices the player's age, the main UI shows the upgrades, the tutorial hooks into
  // the UI.
  const std::vector<std::string> expected{
      "CurrencyManager", "LevelManager",    "EvolutionManager", "UpgradeManager",
      "UIManager",       "MyAdsManager",    "TutorialManager",  "BonusCardsManager",
      "QuestsManager",   "DungeonsManager", "SoundManager"};
  std::vector<std::string> order;
  for (const StartupStep& step : StartupSequence()) {
    order.emplace_back(step.manager);
    EXPECT_NE(step.init, nullptr) << step.manager;
  }
  EXPECT_EQ(order, expected);
}

TEST_F(GameSceneTest, TheSettingsButtonOpensTheSettingsWindowWithAClick) {
  LaunchAndLoad();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->ClickSource);
  // The source is emptied first, so a click clip left from loading cannot pass for the one this
  // press sets.
  sound->ClickSource->Stop();
  sound->ClickSource->SetClip(nullptr);
  engine::GameObject* button = engine::GameObject::Find("SettingsButton");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->onClick.Invoke();
  engine::Application::StepSeconds(0.3f);
  const engine::GameObject* window = engine::GameObject::Find("SettingsWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->activeInHierarchy());
  EXPECT_EQ(sound->ClickSource->clip(), sound->clickFxSound);
  // Without this, a missing sound would match the cleared clip, null against null.
  EXPECT_NE(sound->clickFxSound, nullptr);
}

}  // namespace
}  // namespace game

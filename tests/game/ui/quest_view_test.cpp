#include "game/ui/quest_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/units_manager.h"
#include "game/core/currency_manager.h"
#include "game/progression/quests_manager.h"
#include "game/scene_lookup.h"

namespace game {
namespace {

using game_test::Find;
using game_test::Press;
using game_test::TextOf;

using engine::Application;

// The real scene "Game": the quest panel on the battle tab and the quest sources in battle.
class QuestViewTest : public game_test::BattleSceneTest {
 protected:
  static QuestsManager& Quests() { return *QuestsManager::Instance(); }
  static float PanelAlpha() {
    return Find("QuestPanel")->GetComponent<engine::CanvasGroup>()->alpha();
  }
  static bool PanelShowsSprite(const std::string& path) {
    return Find("QuestPanel")->GetComponent<engine::Image>()->sprite() ==
           engine::SpriteCache::Load(path);
  }
  void CollectNext() {
    Quests().QuestStepComplete(1e6f);
    Press("QuestPanel");
  }
  void StartBattle(GameMode mode) {
    Levels().StartLevel(mode);
    Application::StepSeconds(1);
    Food().foodCount = 1000;
  }
};

TEST_F(QuestViewTest, AFreshSaveShowsTheFirstQuestAndCollectingItPaysItsCrystals) {
  LaunchWith(FreshSave());
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(TextOf("QuestDaily"), "Daily 1/5");
  EXPECT_EQ(TextOf("QuestTitle"), "Spawn units 0/10");
  EXPECT_EQ(TextOf("QuestProgress"), "0/10");
  EXPECT_EQ(TextOf("QuestReward"), "60");
  EXPECT_TRUE(PanelShowsSprite(Core().QuestNotReadySprite));
  const int crystals = CurrencyManager::Instance()->CrystalsCount();

  Quests().QuestStepComplete(4);
  EXPECT_EQ(TextOf("QuestProgress"), "4/10");
  EXPECT_FLOAT_EQ(Find("_QuestBarFill")->GetComponent<engine::Image>()->fillAmount(), 0.4f);
  Press("QuestPanel");
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals) << "not ready yet";
  Quests().QuestStepComplete(15);
  EXPECT_EQ(TextOf("QuestTitle"), "Spawn units 10/10");
  EXPECT_TRUE(PanelShowsSprite(Core().QuestCompletedSprite));

  Press("QuestPanel");
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals + 60);
  const auto file = engine::Storage::Read("general.json");
  ASSERT_TRUE(file.Ok());
  const auto saved = SaveData::FromJson(file.Value());
  ASSERT_TRUE(saved.Ok());
  EXPECT_EQ(saved.Value().crystalsCount, crystals + 60);
  EXPECT_EQ(saved.Value().questCompleted, 1);
  EXPECT_EQ(TextOf("QuestDaily"), "Daily 2/5");
  EXPECT_EQ(TextOf("QuestTitle"), "Spawn Clubman 0/6");
  EXPECT_TRUE(PanelShowsSprite(Core().QuestNotReadySprite));
  const auto lines = AnalyticsLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find(R"("event":"quest-complete","params":{"count":1})"),
            std::string::npos)
      << lines.back();
}

TEST_F(QuestViewTest, TheFourthCollectionHidesThePanelAndLetsPressesThrough) {
  LaunchWith(FreshSave());
  for (int i = 0; i < 3; ++i) CollectNext();
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(TextOf("QuestDaily"), "Daily 4/5");
  CollectNext();
  EXPECT_EQ(PanelAlpha(), 0);
  EXPECT_FALSE(Find("QuestPanel")->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
  EXPECT_FALSE(Save().DailyQuestsCompleteTime.empty());
}

TEST_F(QuestViewTest, AClockSetBackRestartsThePauseFromNowInsteadOfStretchingIt) {
  SaveData save;
  save.questOrder = 3;
  save.DailyQuestsCompleteTime = "2026-12-25T10:00:00Z";
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  EXPECT_EQ(PanelAlpha(), 0);
  EXPECT_EQ(Save().DailyQuestsCompleteTime, "2026-12-23T10:00:00Z");
  Application::Quit();
  Application::Shutdown();
  engine::Clock::Advance(std::chrono::hours{12});
  engine::Preferences::Reload();
  LaunchAndLoad();
  EXPECT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(TextOf("QuestTitle"), "Watch ads 0/2");
}

TEST_F(QuestViewTest, ASpecificQuestCountsOnlySpawnsOfTheAskedForUnit) {
  SaveData save;
  save.questOrder = 2;
  save.specificUnitIndex = 1;
  engine::Preferences::SetString("Slinger0", "bought");
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  ASSERT_EQ(TextOf("QuestTitle"), "Spawn Slinger 0/5");
  StartBattle(GameMode::Default);
  Press("UnitCard0");
  EXPECT_EQ(Quests().ActiveQuestProgress(), 0) << "a Clubman";
  Press("UnitCard1");
  Press("UnitCard1");
  EXPECT_EQ(Quests().ActiveQuestProgress(), 2);
  EXPECT_EQ(Quests().GetQuestName(), "Spawn Slinger 2/5");
}

TEST_F(QuestViewTest, SpawnsInADungeonAdvanceNoQuest) {
  ASSERT_NO_FATAL_FAILURE(LaunchWith(SaveData{}));
  ASSERT_EQ(Quests().activeQuestType(), QuestType::SpawnAnyUnit);
  StartBattle(GameMode::Zombie);
  Press("UnitCard0");
  Application::StepSeconds(1);
  EXPECT_EQ(Quests().ActiveQuestProgress(), 0);
  EXPECT_FALSE(UnitsManager::Instance()->playerUnits().empty()) << "the spawn happened";
}

}  // namespace
}  // namespace game

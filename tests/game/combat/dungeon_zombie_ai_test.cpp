/*
 * Plays a zombie dungeon from the first wave to the win or the loss. The usual course is to enter
 * with a short wave list, step frames until the wanted zombies are alive, kill them one by one and
 * read the spawner's state and the saved progress. A win needs both finished spawning and no
 * zombie left, so the tests vary which of the two comes last.
 */
#include "game/combat/dungeon_zombie_ai.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/game_modes_manager.h"
#include "game/combat/home.h"
#include "game/combat/unit.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/templates.h"
#include "game/progression/dungeons_manager.h"

namespace game {
namespace {

using engine::Application;

// The real scene "Game" with a zombie dungeon entered at the first difficulty, playing the wave
// set a test gives it.
class DungeonZombieAITest : public game_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    LaunchWith(SaveData());
  }

  // The waves are stored before entering, because the spawner that plays them exists as soon as
  // EnterDungeon() returns. An entry is a delay in seconds and the kinds of unit to send, so {2,
  // {0, 0}} sends two of kind 0 after 2 seconds.
  DungeonZombieAI& Enter(std::vector<SpawnInfo> waves) {
    Core().ZombieWavesDatas[0].waves = std::move(waves);
    DungeonsManager::Instance()->EnterDungeon(Core().DungeonDatas.front(), 0);
    engine::GameObject* object = engine::GameObject::Find("DungeonZombieAI");
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<DungeonZombieAI>();
  }
  // Steps frames until the spawner has n zombies alive or runs out of spawning.
  static void RunUntilAlive(const DungeonZombieAI& spawner, size_t n) {
    // The cap of 2000 frames makes a spawner that stops short fail the size check instead of
    // hanging the test.
    for (int frame = 0; frame < 2000 && spawner.SpawnedUnits().size() < n; ++frame)
      Application::StepFrames(1);
    ASSERT_EQ(spawner.SpawnedUnits().size(), n);
  }
  static void KillOne(const DungeonZombieAI& spawner) {
    ASSERT_FALSE(spawner.SpawnedUnits().empty());
    // A zombie leaves SpawnedUnits() as it dies, so calling this again without stepping a frame
    // hits the next one.
    spawner.SpawnedUnits().front()->TakeDamage(1e6f);
  }
  static bool EndWindowShown() {
    engine::GameObject* collect = engine::GameObject::Find("DungeonEndCollect");
    return collect && collect->activeInHierarchy();
  }
};

TEST_F(DungeonZombieAITest, FourZombiesInTwoWavesAreWonAtTheFourthDeathOnce) {
  // Three entries: the last only closes the list.
  DungeonZombieAI& spawner = Enter({{0.5f, {0, 0}}, {2, {0, 0}}, {1, {0, 0}}});
  RunUntilAlive(spawner, 4);
  // The fourth zombie may show before its wave's routine is over, so the routine gets half a
  // second to finish.
  Application::StepSeconds(0.5f);
  EXPECT_FALSE(spawner.Spawning());
  // Waves 0 and 1 are out and the index rests on the closing entry, whose two units are never
  // sent.
  EXPECT_EQ(spawner.waveIndex(), 2);
  for (int i = 0; i < 3; ++i) KillOne(spawner);
  Application::StepFrames(1);
  EXPECT_FALSE(spawner.Won());
  EXPECT_EQ(Levels().DungeonCompletedNumber(), 0);

  KillOne(spawner);
  // The kill itself sets Won(), with no frame in between. The three seconds after it would let a
  // second win show in the counts.
  EXPECT_TRUE(spawner.Won());
  Application::StepSeconds(3);
  EXPECT_EQ(Levels().DungeonCompletedNumber(), 1);
  EXPECT_EQ(Levels().WinsDungNumber(), 1);
  EXPECT_EQ(Save().dungeonCompletedNumber, 1);
  EXPECT_TRUE(EndWindowShown());
  // Zombies pay nothing.
  EXPECT_EQ(CurrencyManager::Instance()->InBattleCoinsCount(), 0);
}

TEST_F(DungeonZombieAITest, KillingTheFirstWaveBeforeTheNextHasComeDoesNotWin) {
  DungeonZombieAI& spawner = Enter({{0.5f, {0, 0}}, {3, {1}}, {1, {0}}});
  RunUntilAlive(spawner, 2);
  Application::StepSeconds(0.2f);
  KillOne(spawner);
  KillOne(spawner);
  Application::StepFrames(1);
  // The field is empty, but the second wave is still waiting out its 3 seconds, and that holds the
  // win back.
  EXPECT_TRUE(spawner.Spawning());
  EXPECT_FALSE(spawner.Won());
  // The count is of living zombies, so the single unit of the second wave makes it 1 and not 3.
  RunUntilAlive(spawner, 1);
  Application::StepSeconds(0.2f);
  KillOne(spawner);
  EXPECT_TRUE(spawner.Won());
}

TEST_F(DungeonZombieAITest, TheLastZombiesFallingWhileTheLastWaveIsStillSpawningStillWin) {
  // The set of two entries spawns only its first: three zombies 0.1 s apart.
  DungeonZombieAI& spawner = Enter({{0.5f, {0, 0, 0}}, {1, {}}});
  int killed = 0;
  // Each zombie is killed in the frame it appears, so the third can fall before the routine is
  // over. No later death is then left to bring the win.
  for (int frame = 0; frame < 600 && spawner.Spawning(); ++frame) {
    Application::StepFrames(1);
    while (!spawner.SpawnedUnits().empty()) {
      KillOne(spawner);
      ++killed;
    }
  }
  EXPECT_EQ(killed, 3);
  EXPECT_TRUE(spawner.Won());
  Application::StepSeconds(2);
  EXPECT_EQ(Levels().DungeonCompletedNumber(), 1);
  EXPECT_TRUE(EndWindowShown());
}

TEST_F(DungeonZombieAITest, WithoutAWaveSetNothingIsSpawnedAndTheBattleIsNeverWon) {
  DungeonsManager::Instance()->EnterDungeon(Core().DungeonDatas.front(), 0);
  // This spawner comes straight from the template and is given no wave set, so Init() leaves it
  // uninitialised.
  engine::GameObject* made = Templates::Instantiate(Core().DungeonZombieAI, Field().transform());
  auto& spawner = *made->GetComponent<DungeonZombieAI>();
  spawner.Init();
  EXPECT_FALSE(spawner.inited());
  Application::StepSeconds(8);
  EXPECT_FALSE(spawner.Spawning());
  EXPECT_TRUE(spawner.SpawnedUnits().empty());
  EXPECT_FALSE(spawner.Won());
}

TEST_F(DungeonZombieAITest, TheEndWindowOpensOneGameSecondAfterTheLastZombieFalls) {
  DungeonZombieAI& spawner = Enter({{0.5f, {0}}, {1, {}}});
  RunUntilAlive(spawner, 1);
  Application::StepSeconds(0.2f);
  ASSERT_FALSE(spawner.Spawning());
  KillOne(spawner);
  float gameTime = 0;
  // The wait is summed from each frame's deltaTime, since the delay is measured in game time. The
  // cap of 300 frames ends the loop if the window never opens.
  for (int frame = 0; frame < 300 && !EndWindowShown(); ++frame) {
    Application::StepFrames(1);
    gameTime += engine::Time::deltaTime();
  }
  EXPECT_NEAR(gameTime, 1.0f, 0.05f);
}

TEST_F(DungeonZombieAITest, AFallenPlayersBaseEndsTheBattleWithoutAWin) {
  DungeonZombieAI& spawner = Enter({{0.5f, {0}}, {1, {}}});
  RunUntilAlive(spawner, 1);
  Application::StepSeconds(0.2f);
  // The loss is declared first, so the last zombie dies after the level has ended.
  Levels().EndLevel(false);
  KillOne(spawner);
  Application::StepSeconds(2);
  EXPECT_FALSE(spawner.Won());
  EXPECT_EQ(Levels().DungeonCompletedNumber(), 0);
  EXPECT_FALSE(EndWindowShown());
}

TEST_F(DungeonZombieAITest, ALostDungeonGoesBackToTheMenuWithNothingPaidOrSpent) {
  // Both amounts are read before entering, so a charge for the entry itself would show as well.
  const int crystals = CurrencyManager::Instance()->CrystalsCount();
  const int keys = DungeonsManager::Instance()->KeysCount();
  DungeonZombieAI& spawner = Enter({{0.5f, {0}}, {1, {}}});
  RunUntilAlive(spawner, 1);
  Home& home = *Mode().LevelData.PlayerHome;
  home.TakeDamage(1e6f);
  // The base's fall, then the reload: a fresh start-up in the default mode.
  Application::StepSeconds(6);
  // The reload has removed the battle's objects, so from here everything is looked up afresh and
  // not through spawner or home.
  EXPECT_EQ(CurrentModeType(), GameMode::Default);
  EXPECT_EQ(engine::GameObject::Find("DungeonZombieAI"), nullptr);
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals);
  EXPECT_EQ(DungeonsManager::Instance()->KeysCount(), keys);
  // -1 means that no difficulty has been beaten.
  EXPECT_EQ(DungeonsManager::BestDifficulty(Core().DungeonDatas.front()), -1);
  EXPECT_EQ(Levels().DungeonCompletedNumber(), 0);
}

}  // namespace
}  // namespace game

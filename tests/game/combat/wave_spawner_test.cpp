/*
 * Plays a small wave set through the campaign spawner and the dungeon spawner and checks the time
 * of each spawn, the units remembered and the dump entry. Each mode is a row holding a factory,
 * the list its sets come from and the expected results, and one loop drives both through the
 * shared spawner interface. The set must be added and its index handed over before Init starts the
 * play.
 */
#include "game/combat/wave_spawner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/automation/dump_registry.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/combat/dungeon_zombie_ai.h"
#include "game/combat/enemy_ai.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"

namespace game {
namespace {

// One spawner plays both modes; what differs is the rules each mode's type carries.
class WaveSpawnerTest : public game_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    LaunchWith(SaveData());
  }
};

struct ModeCase {
  std::string name;
  // Makes the mode's spawner under the battlefield, playing wave set `set` of its own list.
  WaveSpawner* (*make)(engine::Transform* field, int set);
  // A pointer to a member, so a row can name the campaign or the dungeon list before the
  // configuration object is at hand.
  std::vector<WaveData> CoreScriptable::*sets;
  // Seconds between two units of the same wave.
  float interval;
  bool keepsUnits;
  std::string dumpMember;
};

WaveSpawner* MakeEnemy(engine::Transform* field, int set) {
  return EnemyAI::Create({set}, field);
}

WaveSpawner* MakeZombies(engine::Transform* field, int set) {
  auto* spawner = engine::GameObject::Create("Zombies", field)->AddComponent<DungeonZombieAI>();
  spawner->waveDataIndex = set;
  return spawner;
}

TEST_F(WaveSpawnerTest, EachModePlaysItsOwnSetsAtItsOwnPaceAndOnlyTheDungeonKeepsItsUnits) {
  const std::vector<ModeCase> cases = {
      {"campaign", MakeEnemy, &CoreScriptable::WavesDatas, 0.15f, false, "enemyAI"},
      {"dungeon", MakeZombies, &CoreScriptable::ZombieWavesDatas, 0.1f, true, "zombieAI"},
  };
  for (const ModeCase& c : cases) {
    std::vector<WaveData>& sets = Core().*c.sets;
    // Three units start after 1 second; the second entry, with its delay of 30, only closes the
    // set.
    sets.push_back({{{1, {0, 0, 0}}, {30, {0}}}});
    WaveSpawner& spawner = *c.make(Field().transform(), static_cast<int>(sets.size()) - 1);
    spawner.Init();
    EXPECT_TRUE(engine::DumpRegistry::Collect().contains(c.dumpMember)) << c.name;

    std::vector<float> times;
    float elapsed = 0;
    const size_t before = UnitsManager::Instance()->enemyUnits().size();
    while (elapsed < 2) {
      const size_t count = UnitsManager::Instance()->enemyUnits().size();
      engine::Application::StepFrames(1);
      elapsed += engine::Time::deltaTime();
      // Units that appear within one step each get that step's time, so the recorded times match
      // the units one to one.
      for (size_t n = count; n < UnitsManager::Instance()->enemyUnits().size(); ++n)
        times.push_back(elapsed);
    }
    ASSERT_EQ(UnitsManager::Instance()->enemyUnits().size() - before, 3u) << c.name;
    // The campaign is expected at 1, 1.15 and 1.3 seconds, the dungeon at 1, 1.1 and 1.2.
    for (size_t i = 0; i < times.size(); ++i)
      EXPECT_NEAR(times[i], 1 + c.interval * static_cast<float>(i), 0.05f) << c.name << " " << i;
    EXPECT_EQ(spawner.SpawnedUnits().size(), c.keepsUnits ? 3u : 0u) << c.name;
    // About two seconds have passed, far short of the closing entry's 30, so a spawner still
    // waiting for that entry would report true here.
    EXPECT_FALSE(spawner.Spawning()) << c.name << ": the closing entry is never spawned";
    // The extra frame lets the destruction take effect before the next mode starts its spawner.
    engine::GameObject::Destroy(spawner.gameObject());
    engine::Application::StepFrames(1);
  }
}

}  // namespace
}  // namespace game

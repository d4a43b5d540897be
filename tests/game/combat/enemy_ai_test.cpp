#include "game/combat/enemy_ai.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/combat/unit.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"

namespace game {
namespace {

// Spawn moments are seen at frame ends: a little over two frames of slack.
constexpr float kSlack = 0.05f;

class EnemyAITest : public game_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    LaunchWith(SaveData());
  }

  // A spawner playing waves, as the level flow creates one at the start of a battle.
  EnemyAI& StartSpawner(std::vector<SpawnInfo> waves) {
    Core().WavesDatas.push_back({std::move(waves)});
    return StartSpawnerOf(static_cast<int>(Core().WavesDatas.size()) - 1);
  }
  EnemyAI& StartSpawnerOf(int waveDataIndex) {
    EnemyAI* spawner = EnemyAI::Create({waveDataIndex}, Field().transform());
    spawner->Init();
    return *spawner;
  }

  // Enemy units under the units parent, the fallen included.
  static int EnemiesSpawned() {
    const engine::Transform* parent = Mode().UnitsData.UnitsParent.Get();
    int count = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
      const Unit* unit = parent->GetChild(i)->GetComponent<Unit>();
      if (unit && !unit->PlayerUnit()) ++count;
    }
    return count;
  }

  // Runs for the given seconds of game time and returns the game time of every spawn, counted
  // from now.
  std::vector<float> SpawnTimes(float seconds) {
    std::vector<float> times;
    float elapsed = 0;
    while (elapsed < seconds) {
      const int before = EnemiesSpawned();
      engine::Application::StepFrames(1);
      elapsed += engine::Time::deltaTime();
      for (int n = before; n < EnemiesSpawned(); ++n) times.push_back(elapsed + offset);
    }
    offset += elapsed;
    return times;
  }

  float offset = 0;
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected,
                 const std::string& name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], kSlack) << name << ", unit " << i;
}

TEST_F(EnemyAITest, WavesSpawnAfterTheirDelaysAndTheLastEntryNever) {
  struct Case {
    std::string name;
    std::vector<SpawnInfo> waves;
    std::vector<float> spawnTimes;
    // Long enough for a wave after the last one expected to show.
    float seconds;
  };
  const std::vector<Case> cases = {
      // Each delay counts from the end of the previous wave's routine, 0.15 s per unit.
      {"three entries", {{5, {0, 0}}, {10, {0, 0}}, {3, {0, 0}}}, {5, 5.15f, 15.3f, 15.45f}, 20},
      {"an empty wave", {{1, {}}, {2, {0}}, {4, {1}}}, {3}, 8},
      {"a single wave", {{2, {0, 1, 0}}}, {2, 2.15f, 2.3f}, 5},
  };
  for (const Case& c : cases) {
    offset = 0;
    const int before = EnemiesSpawned();
    EnemyAI& spawner = StartSpawner(c.waves);
    const std::vector<float> times = SpawnTimes(c.seconds);
    EXPECT_FALSE(spawner.inited()) << c.name;
    ASSERT_EQ(EnemiesSpawned() - before, static_cast<int>(c.spawnTimes.size())) << c.name;
    ExpectTimes(times, c.spawnTimes, c.name);
    engine::GameObject::Destroy(spawner.gameObject());
  }
}

TEST_F(EnemyAITest, WithoutAWaveSetNothingSpawnsAndTheEndOfTheLevelIsNotHeard) {
  const size_t listeners = Levels().OnLevelComplete().ListenerCount();
  const EnemyAI& spawner = StartSpawnerOf(-1);
  EXPECT_FALSE(spawner.inited());
  EXPECT_EQ(Levels().OnLevelComplete().ListenerCount(), listeners);
  EXPECT_TRUE(SpawnTimes(20).empty());
}

TEST_F(EnemyAITest, TheWaveBeingSpawnedWhenTheLevelEndsStillCompletes) {
  const EnemyAI& spawner = StartSpawner({{1, {0, 0, 0, 0}}, {1, {1}}, {0, {}}});
  ASSERT_EQ(SpawnTimes(1.2f).size(), 2u);
  ASSERT_TRUE(spawner.spawnCor());

  Levels().EndLevel(false);
  EXPECT_FALSE(spawner.inited());
  // The other two units of wave 0 follow at their pace; wave 1 never starts.
  ExpectTimes(SpawnTimes(10), {1.3f, 1.45f}, "after the end");
  EXPECT_EQ(spawner.waveIndex(), 1);
}

}  // namespace
}  // namespace game

// One frame's target search of a battle: N units in four lanes, half on each side, every one of
// them looking for the nearest opposing unit or base. The brute force scans the whole opposing
// list per unit; the index sorts each side by x once per frame and sweeps outwards from the
// searcher. Both make the same picks (checked before timing).
#include <benchmark/benchmark.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "game/combat/target_index.h"
#include "game/core/helper.h"

namespace {

using engine::Transform;
using TargetList = game::TargetIndex::TargetList;

constexpr float kLaneYs[] = {300, 400, 500, 600};
constexpr float kLaneSpread = 30;
constexpr glm::vec2 kPlayerBase{170, 450};
constexpr glm::vec2 kEnemyBase{1750, 450};
// The armies overlap in the middle, where the fighting is.
constexpr float kPlayerFront = 1150;
constexpr float kEnemyFront = 770;

struct Battle {
  // Each side's list starts with its base, as the unit lists do.
  TargetList playerUnits;
  TargetList enemyUnits;
};

Transform* Place(glm::vec2 position) {
  Transform* t = engine::GameObject::Create("Unit")->transform();
  // Spawned units stand off their spawn point by up to 1 in every direction, z included.
  t->SetPosition(glm::vec3(position, 0) + engine::Random::InsideUnitSphere());
  return t;
}

glm::vec2 LanePoint(float fromX, float toX) {
  const float lane = kLaneYs[engine::Random::Range(0, 4)];
  return {engine::Random::Range(fromX, toX),
          lane + engine::Random::Range(-kLaneSpread, kLaneSpread)};
}

Battle BuildBattle(int units) {
  engine::Random::Seed(static_cast<std::uint64_t>(units));
  Battle battle;
  battle.playerUnits.emplace_back(Place(kPlayerBase));
  battle.enemyUnits.emplace_back(Place(kEnemyBase));
  for (int i = 0; i < units; ++i) {
    const bool player = i % 2 == 0;
    if (player) {
      battle.playerUnits.emplace_back(Place(LanePoint(kPlayerBase.x, kPlayerFront)));
    } else {
      battle.enemyUnits.emplace_back(Place(LanePoint(kEnemyFront, kEnemyBase.x)));
    }
  }
  return battle;
}

// Every unit of searchers (the base at index 0 does not search) against opposing.
template <typename Search>
void SearchAll(const TargetList& searchers, Search search) {
  for (size_t i = 1; i < searchers.size(); ++i)
    benchmark::DoNotOptimize(search(searchers[i].Get()));
}

bool SamePicks(const Battle& battle) {
  game::TargetIndex players;
  game::TargetIndex enemies;
  players.Rebuild(battle.playerUnits);
  enemies.Rebuild(battle.enemyUnits);
  const auto same = [](const TargetList& searchers, const TargetList& opposing,
                       const game::TargetIndex& index) {
    for (size_t i = 1; i < searchers.size(); ++i) {
      const Transform* t = searchers[i].Get();
      if (index.Nearest(t) != game::Helper::GetNearestObject(opposing, t)) return false;
    }
    return true;
  };
  return same(battle.playerUnits, battle.enemyUnits, enemies) &&
         same(battle.enemyUnits, battle.playerUnits, players);
}

void BM_BruteForce(benchmark::State& state) {
  engine::Application::Shutdown();
  const Battle battle = BuildBattle(static_cast<int>(state.range(0)));
  if (!SamePicks(battle)) state.SkipWithError("the index picks differently");
  for (auto _ : state) {
    SearchAll(battle.playerUnits, [&](const Transform* t) {
      return game::Helper::GetNearestObject(battle.enemyUnits, t);
    });
    SearchAll(battle.enemyUnits, [&](const Transform* t) {
      return game::Helper::GetNearestObject(battle.playerUnits, t);
    });
  }
  engine::Application::Shutdown();
}

void BM_Index(benchmark::State& state) {
  engine::Application::Shutdown();
  const Battle battle = BuildBattle(static_cast<int>(state.range(0)));
  if (!SamePicks(battle)) state.SkipWithError("the index picks differently");
  game::TargetIndex players;
  game::TargetIndex enemies;
  for (auto _ : state) {
    // Rebuilt every frame, as the shared index is.
    players.Rebuild(battle.playerUnits);
    enemies.Rebuild(battle.enemyUnits);
    SearchAll(battle.playerUnits, [&](const Transform* t) { return enemies.Nearest(t); });
    SearchAll(battle.enemyUnits, [&](const Transform* t) { return players.Nearest(t); });
  }
  engine::Application::Shutdown();
}

BENCHMARK(BM_BruteForce)
    ->Name("nearest_search/brute_force")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Index)
    ->Name("nearest_search/index")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

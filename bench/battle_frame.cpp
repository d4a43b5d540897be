// One frame of a running battle in the real game scene: N units, half on each side, spread over
// the four lanes and fighting in the middle of the field. The simulation variant runs search,
// movement, physics, attacks and tweens without drawing; the drawn variant adds the headless
// software renderer. Units are given health enough to outlive the run and the bases cannot fall,
// so every timed frame has all N units in it.
#include <sys/resource.h>

#include <string>

#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>

#include "engine/core/application.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/random.h"
#include "engine/render/window.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/units_manager.h"
#include "game/combat/health_controller.h"
#include "game/combat/home.h"
#include "game/combat/unit.h"
#include "game/core/age_data.h"
#include "game/core/enums.h"
#include "game/core/game_config.h"
#include "game/core/unit_data.h"
#include "game_battle.h"

namespace {

using engine::Application;

constexpr float kLaneYs[] = {300, 400, 500, 600};
constexpr float kLaneSpread = 30;
// The armies overlap in the middle, where the fighting is.
constexpr float kPlayerFrom = 500;
constexpr float kPlayerTo = 1050;
constexpr float kEnemyFrom = 870;
constexpr float kEnemyTo = 1420;
constexpr float kEndless = 1e9f;
constexpr int kWarmUpFrames = 60;
// A fixed number of timed frames, so every build measures the same second of the same battle
// (the armies clump as it goes on, and frames get dearer with it).
constexpr int kTimedFrames = 60;
constexpr int kTimedDrawnFrames = 10;

void MakeBasesEndless() {
  const game::GameModeMainData* mode = game::GameModesManager::Instance()->CurrentGameMode();
  for (game::Home* home : {mode->LevelData.PlayerHome.Get(), mode->LevelData.EnemyHome.Get()}) {
    if (!home) continue;
    if (auto* health = home->GetComponent<game::HealthController>())
      health->SetHealth(kEndless, kEndless);
  }
}

glm::vec3 FieldPoint(float fromX, float toX) {
  const float lane = kLaneYs[engine::Random::Range(0, 4)];
  return {engine::Random::Range(fromX, toX),
          lane + engine::Random::Range(-kLaneSpread, kLaneSpread), 0};
}

// Each unit comes out of its side's spawn point, moved to its place on the field first.
void SpawnArmies(int units) {
  engine::Random::Seed(static_cast<std::uint64_t>(units));
  game::GameModeMainData* mode = game::GameModesManager::Instance()->CurrentGameMode();
  game::UnitsManager* spawner = game::UnitsManager::Instance();
  const auto& roster = game::CurrentConfig().core.AgeDatas[0].unitDatas;
  engine::Transform* playerPoint = mode->UnitsData.PlayerSpawnPoint.Get();
  engine::Transform* enemyPoint = mode->UnitsData.EnemiesSpawnPoints[0].Get();
  for (int i = 0; i < units; ++i) {
    game::UnitData unit = roster[static_cast<size_t>(i / 2) % roster.size()];
    unit.UnitStats.MaxHealth = unit.UnitStats.Health = kEndless;
    unit.UnitStats.AttackDamage = 1;
    if (i % 2 == 0) {
      playerPoint->SetPosition(FieldPoint(kPlayerFrom, kPlayerTo));
      spawner->BuyUnit(unit);
    } else {
      enemyPoint->SetPosition(FieldPoint(kEnemyFrom, kEnemyTo));
      spawner->EnemyUnit(unit, {});
    }
  }
}

// Kept out of line so a profiler can collect the timed frames alone
// (valgrind --tool=callgrind --toggle-collect='*TimedFrame*').
[[gnu::noinline]] void TimedFrame() {
  Application::RunFrame(Application::kDefaultFrameStep);
}

// Units standing in range of their target, the rest are walking.
int AttackingUnits() {
  int attacking = 0;
  game::UnitsManager* spawner = game::UnitsManager::Instance();
  for (const auto* list : {&spawner->playerUnits(), &spawner->enemyUnits()})
    for (const auto& entry : *list)
      if (const game::Unit* unit = entry ? entry->GetComponent<game::Unit>() : nullptr)
        attacking += unit->canAttack() ? 1 : 0;
  return attacking;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void MeasureBattle(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  const bench::GameBattle battle;
  if (!battle.ok()) return state.SkipWithError("the game did not start a battle");
  MakeBasesEndless();
  SpawnArmies(units);
  Application::StepFrames(kWarmUpFrames);
  for (auto _ : state) TimedFrame();
  game::UnitsManager* spawner = game::UnitsManager::Instance();
  state.counters["player"] = static_cast<double>(spawner->playerUnits().size());
  state.counters["enemy"] = static_cast<double>(spawner->enemyUnits().size());
  state.counters["attacking"] = AttackingUnits();
  state.counters["peak_MB"] = PeakResidentMegabytes();
  // Swings, flashes and flights under way after the last timed frame.
  state.counters["tweens"] = static_cast<double>(engine::TweenManager::Count());
  state.counters["routines"] = static_cast<double>(engine::RoutineScheduler::Count());
  // Units of a side pass through each other and stack, so contacts grow faster than units.
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::Existing()) {
    state.counters["contacts"] = world->world().GetContactCount();
    int awake = 0;
    for (const b2Body* body = world->world().GetBodyList(); body; body = body->GetNext())
      awake += body->IsAwake() && body->IsEnabled() && body->GetType() == b2_dynamicBody ? 1 : 0;
    state.counters["awake"] = awake;
  }
  state.SetComplexityN(units);
}

void RunBattle(benchmark::State& state, bool drawn) {
  if (drawn) {
    engine::WindowOptions options;
    options.width = 1920;
    options.height = 1080;
    options.headless = true;
    if (!engine::Window::Open(options)) return state.SkipWithError("no headless window");
  }
  MeasureBattle(state);
  if (drawn) engine::Window::Close();
}

void Simulation(benchmark::State& state) {
  RunBattle(state, false);
}
void Drawn(benchmark::State& state) {
  RunBattle(state, true);
}

BENCHMARK(Simulation)
    ->Name("battle_frame")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Drawn)
    ->Name("battle_frame_drawn")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(kTimedDrawnFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

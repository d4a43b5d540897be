// One drawn frame of the hardest zombie dungeon in the real game scene, on the headless software
// renderer at 1920×1080 and 1280×720: the last difficulty of the last zombie dungeon with 64
// zombies on the field, marching on and hitting the player's base. Zombies and the base are
// given health enough to outlive the run, so every timed frame draws all 64.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/render/layer_cache.h"
#include "engine/render/window.h"
#include "game/battle/game_modes_manager.h"
#include "game/combat/dungeon_zombie_ai.h"
#include "game/combat/health_controller.h"
#include "game/combat/home.h"
#include "game/core/game_config.h"
#include "game/progression/dungeons_manager.h"
#include "game_battle.h"

namespace {

using engine::Application;

constexpr int kZombies = 64;
constexpr float kEndless = 1e9f;
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 30;

// Every zombie of the hardest wave set in quick waves, none strong enough to fall.
void PrepareHardestWaves() {
  game::CoreScriptable& core = game::CurrentConfig().core;
  for (game::UnitData& zombie : core.ZombiUnitsDatas)
    zombie.UnitStats.MaxHealth = zombie.UnitStats.Health = kEndless;
  std::vector<game::SpawnInfo> waves;
  for (int i = 0; i < kZombies / 8; ++i) waves.push_back({0.5f, {0, 1, 2, 3, 0, 1, 2, 3}});
  for (auto& wave : waves)
    for (int& unit : wave.units) unit %= static_cast<int>(core.ZombiUnitsDatas.size());
  // The last entry only closes the list.
  waves.push_back({0, {}});
  core.ZombieWavesDatas.back().waves = std::move(waves);
}

const game::DungeonData* HardestDungeon() {
  const game::DungeonData* hardest = nullptr;
  for (const auto& dungeon : game::CurrentConfig().core.DungeonDatas)
    if (dungeon.DungeonType == game::DungeonType::Zombie) hardest = &dungeon;
  return hardest;
}

void MakePlayerBaseEndless() {
  const game::GameModeMainData* mode = game::GameModesManager::Instance()->CurrentGameMode();
  if (game::Home* home = mode ? mode->LevelData.PlayerHome.Get() : nullptr)
    if (auto* health = home->GetComponent<game::HealthController>())
      health->SetHealth(kEndless, kEndless);
}

size_t AliveZombies() {
  engine::GameObject* object = engine::GameObject::Find("DungeonZombieAI");
  const auto* spawner = object ? object->GetComponent<game::DungeonZombieAI>() : nullptr;
  return spawner ? spawner->SpawnedUnits().size() : 0;
}

[[gnu::noinline]] void TimedFrame() {
  Application::RunFrame(Application::kDefaultFrameStep);
}

void DungeonFrame(benchmark::State& state) {
  engine::WindowOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.headless = true;
  if (!engine::Window::Open(options)) return state.SkipWithError("no headless window");
  {
    const bench::GameBattle game(false);
    const game::DungeonData* dungeon = HardestDungeon();
    if (!game.ok() || !dungeon) {
      engine::Window::Close();
      return state.SkipWithError("the game did not start");
    }
    PrepareHardestWaves();
    game::DungeonsManager::Instance()->EnterDungeon(*dungeon,
                                                    game::DungeonsManager::kMaxDifficulty);
    Application::StepFrames(1);
    MakePlayerBaseEndless();
    for (int frame = 0; frame < 3000 && AliveZombies() < kZombies; ++frame)
      Application::StepFrames(1);
    if (AliveZombies() < kZombies) {
      engine::Window::Close();
      return state.SkipWithError("the zombies did not all come out");
    }
    Application::StepFrames(kWarmUpFrames);
    for (auto _ : state) TimedFrame();
    state.counters["zombies"] = static_cast<double>(AliveZombies());
    const engine::LayerCache& layers = engine::Window::Current()->layers();
    state.counters["layer_draws"] = static_cast<double>(layers.layerCommands());
    state.counters["layer_rebuilds"] = static_cast<double>(layers.rebuilds());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
  engine::Window::Close();
}

BENCHMARK(DungeonFrame)
    ->Name("dungeon_frame_drawn")
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

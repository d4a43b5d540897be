// What the tutorial's guide costs a frame: its per-frame pass (evaluate the step's aim, route it
// to the widget in view, place the finger and the hint) on the real game scene, at steps whose
// way differs: the battle button on the battle tab, a target on a closed tab (routed through the
// tab bar), the location step that weighs coins and ages, and a step waited out in battle (routed
// to the first lit unit card). Beside it, a whole menu frame of the same scene, for scale.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/assets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/core/tutorial_step_type.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/ui/tutorial_manager.h"

namespace {

using engine::Application;
using Step = game::TutorialStepType;

// Calls a behaviour's per-frame late pass, as the frame does.
struct LatePass : engine::Behaviour {
  static void Run(engine::Behaviour& behaviour) { (behaviour.*&LatePass::LateUpdate)(); }
};

// The game started on a save waiting at step, its loading screen gone; with inBattle, a default
// battle running.
class TutorialScene {
 public:
  TutorialScene(Step step, bool inBattle) {
    Application::Shutdown();
    std::string pattern = (std::filesystem::temp_directory_path() / "epoch-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    engine::Storage::SetDataFolder(folder_);
    engine::Assets::SetRoot(EPOCH_BUILD_ASSETS);
    if (!game::LoadGameConfig(engine::Assets::root()).empty()) return;
    game::SaveData save;
    save.tutorStepsCompleted = static_cast<int>(step);
    save.coinsCount = 1000;
    save.battleNumber = step == Step::PointAtBattleButton ? 0 : 3;
    if (!engine::Storage::WriteAtomic("general.json", save.ToJson())) return;
    engine::Preferences::Reload();
    engine::Preferences::SetInt(game::SaveManager::kFirstRunKey, 1);
    engine::Clock::Freeze();
    game::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    Application::StepFrames(2);
    Application::StepSeconds(4);
    if (!game::LevelManager::Instance() || !game::TutorialManager::Instance()) return;
    if (inBattle) {
      game::LevelManager::Instance()->StartLevel(game::GameMode::Default);
      Application::StepSeconds(1);
    }
    ok_ = game::TutorialManager::Instance()->TutorialActive();
  }
  ~TutorialScene() {
    Application::Quit();
    Application::Shutdown();
    engine::Storage::SetDataFolder({});
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  TutorialScene(const TutorialScene&) = delete;
  TutorialScene& operator=(const TutorialScene&) = delete;

  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_;
  bool ok_ = false;
};

struct Case {
  Step step;
  bool inBattle;
};

constexpr Case kCases[] = {{Step::PointAtBattleButton, false},
                           {Step::PointAtEvolutionTab, false},
                           {Step::PointAtNextLocation, false},
                           {Step::PointAtFirstUnitCard, true}};

void Label(benchmark::State& state, const Case& c) {
  state.SetLabel(std::string(game::TutorialStepName(c.step)) + (c.inBattle ? " in battle" : ""));
}

void BM_TutorialGuidePass(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  TutorialScene scene(c.step, c.inBattle);
  if (!scene.ok()) {
    state.SkipWithError("the tutorial is not running");
    return;
  }
  game::TutorialManager& tutorial = *game::TutorialManager::Instance();
  for (auto _ : state) {
    LatePass::Run(tutorial);
    benchmark::DoNotOptimize(tutorial.Pointing());
  }
  Label(state, c);
}
BENCHMARK(BM_TutorialGuidePass)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_TutorialSceneFrame(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  TutorialScene scene(c.step, c.inBattle);
  if (!scene.ok()) {
    state.SkipWithError("the tutorial is not running");
    return;
  }
  const int64_t before = engine::Time::frameCount();
  for (auto _ : state) Application::StepFrames(1);
  // Frames that ran, against a quit or a stalled scene passing for a cheap frame.
  state.counters["frames"] = static_cast<double>(engine::Time::frameCount() - before);
  Label(state, c);
}
// A bounded run: a battle must not end within it.
BENCHMARK(BM_TutorialSceneFrame)->DenseRange(0, 3)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

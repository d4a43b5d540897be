// What the tutorial's guide costs a frame: its per-frame pass (evaluate the step's aim, route it
// to the widget in view, place the finger and the hint) on the real game scene, at steps whose
// way differs: the battle button on the battle tab, a target on a closed tab (routed through the
// tab bar), the location step that weighs coins and ages, and a step waited out in battle (routed
// to the first lit unit card). Beside it, a whole menu frame of the same scene, for scale.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "game/core/save_data.h"
#include "game/core/tutorial_step_type.h"
#include "game/ui/tutorial_manager.h"
#include "game_battle.h"

namespace {

using engine::Application;
using Step = game::TutorialStepType;

// Calls a behaviour's per-frame late pass, as the frame does.
struct LatePass : engine::Behaviour {
  static void Run(engine::Behaviour& behaviour) { (behaviour.*&LatePass::LateUpdate)(); }
};

// A save waiting at step, with coins for the steps that weigh them.
game::SaveData SaveAt(Step step) {
  game::SaveData save;
  save.tutorStepsCompleted = static_cast<int>(step);
  save.coinsCount = 1000;
  save.battleNumber = step == Step::PointAtBattleButton ? 0 : 3;
  return save;
}

// The game started on a save waiting at step, its loading screen gone; with inBattle, a default
// battle running for a second (food grows, a unit card lights up).
class TutorialScene {
 public:
  TutorialScene(Step step, bool inBattle) : game_(SaveAt(step), inBattle) {
    if (!game_.ok() || !game::TutorialManager::Instance()) return;
    if (inBattle) Application::StepSeconds(1);
    ok_ = game::TutorialManager::Instance()->TutorialActive();
  }

  bool ok() const { return ok_; }

 private:
  bench::GameBattle game_;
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

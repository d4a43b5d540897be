// Cost of one engine frame with N objects, each with a behaviour updating, a routine waiting and
// a looping tween moving its transform.
#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

class Drifter : public Behaviour {
 public:
  float phase = 0;

 protected:
  void Start() override { StartRoutine(Pulse()); }
  void Update() override { phase += 0.01f * static_cast<float>(GetInstanceID() % 7); }

 private:
  Routine Pulse() {
    for (;;) {
      co_await Wait(0.5f);
      co_await NextFrame();
      phase = 0;
    }
  }
};

void EngineFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Application::Shutdown();
  for (int i = 0; i < count; ++i) {
    GameObject* object = GameObject::Create("drifter");
    object->AddComponent<Drifter>();
    const float x = static_cast<float>(i % 100);
    Tweens::LocalMove(object->transform(), {x, 10, 0}, 1.0f + static_cast<float>(i % 5) * 0.1f)
        .SetLoops(-1);
  }
  // Past the frame that runs every Start.
  Application::StepFrames(2);
  for (auto _ : state) Application::RunFrame(Application::kDefaultFrameStep);
  state.SetComplexityN(count);
  Application::Shutdown();
}

BENCHMARK(EngineFrame)
    ->Name("engine_frame")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();

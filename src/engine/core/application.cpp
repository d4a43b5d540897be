/*
 * Runs the engine's frame in a fixed order and takes the engine down again. RunFrame moves the
 * clocks first, so the later phases share the same deltas. Deferred destroys and a pending scene
 * load wait until behaviours, tweens and physics have run, and the render hook comes last. Pause
 * and Quit reach components through a snapshot of refs, and StepFrames stops before the next frame
 * once a quit is requested.
 */
#include "engine/core/application.h"

#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/behaviour_runner.h"
#include "engine/scene/destroy_queue.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {

void CollectComponents(const std::vector<std::unique_ptr<GameObject>>& list,
                       std::vector<Ref<Component>>& out) {
  for (const auto& object : list) {
    for (const auto& c : object->components()) out.emplace_back(c.get());
    CollectComponents(object->children(), out);
  }
}

// Snapshot first: handlers may create or destroy objects.
template <typename F>
void ForEveryComponent(F&& call) {
  std::vector<Ref<Component>> all;
  CollectComponents(SceneManager::GetActiveScene()->rootObjects(), all);
  CollectComponents(SceneManager::PersistentScene()->rootObjects(), all);
  // Checked at each turn, since an earlier handler may have freed or destroyed a component that is
  // still in the list.
  for (auto& ref : all)
    if (Component* c = ref.Get(); c && !c->IsDestroying()) call(c);
}

}  // namespace

void Application::RunFrame(float unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  if (inputHook_) inputHook_();
  BehaviourRunner::RunStart();
  BehaviourRunner::RunUpdate();
  RoutineScheduler::Tick();
  TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
  BehaviourRunner::RunLateUpdate();
  StepPhysics();
  DestroyQueue::Flush();
  SceneManager::ApplyPendingLoad();
  BehaviourRunner::Sweep();
  if (renderHook_) renderHook_();
}

void Application::StepPhysics() {
  // At the default step of 1/60, a 0.5 s frame owes about 30 steps: 8 run and the backlog is
  // dropped below. Less than one step carries over to the next frame.
  fixedAccumulator_ += Time::deltaTime();
  const float step = Time::fixedDeltaTime();
  // Bounded so a long stall cannot spiral.
  for (int i = 0; fixedAccumulator_ >= step && i < 8; ++i) {
    fixedAccumulator_ -= step;
    BehaviourRunner::RunFixedUpdate();
    if (physicsHook_) physicsHook_(step);
  }
  if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;
}

void Application::StepFrames(int frames, float frameStep) {
  for (int i = 0; i < frames && !quitRequested_; ++i) RunFrame(frameStep);
}

void Application::StepSeconds(float seconds, float frameStep) {
  // Rounds up: 0.11 s at 1/60 is 6.6 frames, so 7 run.
  const int frames = static_cast<int>(seconds / frameStep + 0.999f);
  StepFrames(frames, frameStep);
}

void Application::Pause(bool paused) {
  ForEveryComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Application::Quit() {
  // Set before the handlers run, so a handler that calls Quit returns here. RequestQuit leaves
  // this flag alone, and a later Quit still notifies.
  if (std::exchange(quitNotified_, true)) return;
  ForEveryComponent([](Component* c) { c->OnApplicationQuit(); });
  DestroyQueue::Flush();
  quitRequested_ = true;
}

void Application::Shutdown() {
  DestroyQueue::Flush();
  SceneManager::UnloadAll();
  Physics2D::Shutdown();
  RoutineScheduler::Clear();
  TweenManager::KillAll();
  BehaviourRunner::Sweep();
  Time::Reset();
  AudioSource::ForgetHeardChanges();
  fixedAccumulator_ = 0;
  quitRequested_ = false;
  quitNotified_ = false;
  sleepTimeout_ = 0;
}

}  // namespace engine

// What a battle's short-lived objects cost: a flying coin, a blood burst and a bullet built from
// their templates and destroyed, against the same object taken from an ObjectPoolingManager
// pool, activated and deactivated again. Runs in the real game scene with a battle started, so
// the templates are the game's own. Set against battle_frame's frame time, this says whether
// pooling them pays.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_field.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/combat/object_pooling_manager.h"
#include "game/combat/shoot_bullets_animation.h"
#include "game/core/age_data.h"
#include "game/core/game_config.h"
#include "game/core/templates.h"
#include "game/core/unit_data.h"
#include "game_battle.h"

namespace {

using engine::Application;

// Objects made per timed iteration; a busy battle frame makes a few at most.
constexpr int kBatch = 100;

// The battlefield, where the battle's short-lived objects live.
engine::Transform* Field() {
  game::GameModeMainData* mode = game::GameModesManager::Instance()->CurrentGameMode();
  return mode->LevelData.BattleField->transform();
}

// The bullet template of the first shooting unit of any age.
std::string BulletTemplate(engine::Transform* parent) {
  for (const game::AgeData& age : game::CurrentConfig().core.AgeDatas) {
    for (const game::UnitData& unit : age.unitDatas) {
      engine::GameObject* made = game::Templates::Instantiate(unit.UnitPrefab, parent);
      if (!made) continue;
      auto* shooter = made->GetComponentInChildren<game::ShootBulletsAnimation>(true);
      const std::string bullet = shooter ? shooter->bulletRef : "";
      engine::GameObject::Destroy(made);
      Application::StepFrames(1);
      if (!bullet.empty()) return bullet;
    }
  }
  return "";
}

std::string TemplateOf(int which, engine::Transform* parent) {
  const game::CoreScriptable& core = game::CurrentConfig().core;
  if (which == 0) return core.coinRewardRef;
  if (which == 1) return core.BloodUIParticle;
  return BulletTemplate(parent);
}

const char* kNames[] = {"coin", "blood_burst", "bullet"};

void Instantiated(benchmark::State& state) {
  const bench::GameBattle battle;
  if (!battle.ok()) return state.SkipWithError("the battle did not start");
  engine::Transform* field = Field();
  const std::string name = TemplateOf(static_cast<int>(state.range(0)), field);
  if (name.empty()) return state.SkipWithError("no such template");
  std::vector<engine::GameObject*> made(kBatch);
  for (auto _ : state) {
    for (auto& object : made) object = game::Templates::Instantiate(name, field);
    for (auto* object : made) engine::GameObject::Destroy(object);
    // The end-of-frame flush frees what was destroyed; a frame of the game is timed with it.
    Application::StepFrames(1);
  }
  state.SetLabel(kNames[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void Pooled(benchmark::State& state) {
  const bench::GameBattle battle;
  if (!battle.ok()) return state.SkipWithError("the battle did not start");
  engine::Transform* field = Field();
  const std::string name = TemplateOf(static_cast<int>(state.range(0)), field);
  if (name.empty()) return state.SkipWithError("no such template");
  // The scene's own manager, with no pools configured.
  game::ObjectPoolingManager* pool = game::ObjectPoolingManager::Instance();
  if (!pool) return state.SkipWithError("no object pool in the scene");
  pool->CreatePool(name, kBatch);
  std::vector<engine::GameObject*> taken(kBatch);
  for (auto _ : state) {
    for (auto& object : taken) {
      object = pool->GetPooledObject(name);
      object->SetActive(true);
    }
    for (auto* object : taken) object->SetActive(false);
    Application::StepFrames(1);
  }
  state.SetLabel(kNames[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// The frame alone, to subtract from both.
void FrameOnly(benchmark::State& state) {
  const bench::GameBattle battle;
  if (!battle.ok()) return state.SkipWithError("the battle did not start");
  for (auto _ : state) Application::StepFrames(1);
}

BENCHMARK(Instantiated)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pooled)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

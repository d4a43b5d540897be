#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/assets.h"
#include "engine/scene/awake_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/battle/units_manager.h"
#include "game/combat/i_damagable.h"
#include "game/combat/physics_layers.h"
#include "game/combat/unit.h"
#include "game/core/age_data.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/templates.h"
#include "game/scene/battle_templates.h"
#include "game/scene/combat_templates.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/scene/widget_factory.h"

namespace game_test {

// Something to attack that only counts its hits: it stands for an opponent whose own death
// rules must not hide whether a hit arrived.
class RecordingTarget : public engine::Behaviour, public game::IDamagable {
 public:
  void TakeDamage(float damage) override { hits.push_back(damage); }
  void Die() override {}
  std::vector<float> hits;
};

// The battle canvas with one lane, the managers a unit talks to, and the real unit templates,
// without the rest of the game. Nothing else spawns: a test places every unit itself.
class UnitFixture : public ::testing::Test {
 protected:
  static constexpr float kLaneY = 400;

  void SetUp() override {
    engine::Application::Shutdown();
    engine::Assets::SetRoot(EPOCH_BUILD_ASSETS);
    ASSERT_TRUE(game::LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    game::RegisterBattleTemplates(Core());
    game::RegisterCombatTemplates(Core());
    game::SetUpBattleLayerCollisions();
    using namespace game::widgets;
    engine::Transform* canvas = MakeCanvas("Canvas", 0)->transform();
    unitsParent = MakeRect("Units", canvas, kStretch, {0, 0}, {0, 0});
    diePlaces = MakeRect("DiePlaces", canvas, kStretch, {0, 0}, {0, 0});
    lane = MakeRect("Lane", canvas, kStretch, {0, 0}, {0, 0});
    lane->SetPosition({960, kLaneY, 0});
    {
      engine::AwakeScope scope;
      auto* managers = engine::GameObject::Create("Managers");
      game = managers->AddComponent<game::GameManager>();
      modes = managers->AddComponent<game::GameModesManager>();
      units = managers->AddComponent<game::UnitsManager>();
      levels = managers->AddComponent<game::LevelManager>();
      currency = managers->AddComponent<game::CurrencyManager>();
    }
    // Only their state is wanted: their own start-up would bring up the whole game.
    game->SetEnabled(false);
    levels->SetEnabled(false);
    game->CoreSettings = &Core();
    levels->battleFieldLanes = {lane};
    currency->coinsPoint = MakeRect("CoinsPoint", canvas, kCentre, {-600, 480}, {0, 0});
    for (game::GameMode type : {game::GameMode::Default, game::GameMode::Zombie}) {
      game::GameModeMainData mode;
      mode.GameMode = type;
      mode.UnitsData.UnitsParent = unitsParent;
      mode.LevelData.DiePlacesParent = diePlaces;
      modes->gameModes.push_back(mode);
    }
  }
  void TearDown() override {
    game::GameModesManager::HandOverMode(game::GameMode::Default);
    engine::Application::Shutdown();
    game::Templates::Clear();
  }

  static game::CoreScriptable& Core() { return game::CurrentConfig().core; }

  // The configured unit of that name, from any age or the zombie roster.
  static const game::UnitData& Data(const std::string& name) {
    for (const game::AgeData& age : Core().AgeDatas)
      for (const game::UnitData& unit : age.unitDatas)
        if (unit.Name == name) return unit;
    for (const game::UnitData& unit : Core().ZombiUnitsDatas)
      if (unit.Name == name) return unit;
    ADD_FAILURE() << "no unit " << name;
    return Core().AgeDatas[0].unitDatas[0];
  }

  // A unit as the spawner makes it, standing at position and in its side's list.
  game::Unit* Spawn(const std::string& name, bool player, glm::vec2 position,
                    const game::UnitStats* stats = nullptr) {
    const game::UnitData& data = Data(name);
    engine::GameObject* object = game::Templates::Instantiate(data.UnitPrefab, unitsParent);
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    auto* unit = object->GetComponent<game::Unit>();
    unit->SetUnitStats(stats ? *stats : data.UnitStats);
    unit->SetPlayerUnit(player);
    object->transform()->SetPosition({position, 0});
    (player ? units->playerUnits() : units->enemyUnits()).emplace_back(object->transform());
    return unit;
  }

  // A target that counts hits, standing at position in the given side's list.
  RecordingTarget* Target(bool player, glm::vec2 position) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Target", unitsParent);
    object->transform()->SetPosition({position, 0});
    (player ? units->playerUnits() : units->enemyUnits()).emplace_back(object->transform());
    return object->AddComponent<RecordingTarget>();
  }

  // Whole frames until at least seconds of game time have passed.
  static void Run(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
      engine::Application::StepFrames(1);
      elapsed += engine::Time::deltaTime();
    }
  }

  template <typename T>
  int CountUnder(const engine::Transform* parent) const {
    int count = 0;
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->GetChild(i)->gameObject()->GetComponent<T>()) ++count;
    return count;
  }

  engine::Transform* unitsParent = nullptr;
  engine::Transform* diePlaces = nullptr;
  engine::Transform* lane = nullptr;
  game::GameManager* game = nullptr;
  game::GameModesManager* modes = nullptr;
  game::UnitsManager* units = nullptr;
  game::LevelManager* levels = nullptr;
  game::CurrencyManager* currency = nullptr;
};

}  // namespace game_test

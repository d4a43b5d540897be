/*
 * Turns unit data into units on the field for both sides. BuyUnit and EnemyUnit share one path:
 * Spawn builds the object, Track gives it a visual offset and records it, and the caller adds its
 * transform to its side's target list. The bases join those lists when the battle starts, and the
 * units' drawing order is renewed every frame. Without a current game mode, spawning and sorting
 * do nothing.
 */
#include "game/battle/units_manager.h"

#include <iterator>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/combat/health_controller.h"
#include "game/combat/home.h"
#include "game/combat/unit.h"
#include "game/core/enums.h"
#include "game/core/templates.h"
#include "game/core/tutorial_events.h"
#include "game/core/unit_data.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// A copy of the unit's template under the mode's units parent, at point plus a random offset of
// length 1, with its stats and side filled in before it starts.
Unit* Spawn(const UnitData& data, const engine::Ref<engine::Transform>& parent,
            const engine::Transform* point, bool playerUnit) {
  engine::GameObject* object = Templates::Instantiate(data.UnitPrefab, parent.Get());
  // Callers get null when there is no object or it carries no Unit, and then neither Track nor the
  // target lists take an entry.
  if (!object) return nullptr;
  Unit* unit = object->GetComponent<Unit>();
  if (unit) {
    unit->SetUnitStats(data.UnitStats);
    unit->SetPlayerUnit(playerUnit);
  }
  // The offset has a random direction in three dimensions, so the shift seen on the field is at
  // most 1; without a point the object keeps the position it was created with.
  if (point) object->transform()->SetPosition(point->position() + engine::Random::OnUnitSphere());
  return unit;
}

// One unit's entry in the automation dump; without a health controller both health figures read 0,
// and without a target the target is null.
nlohmann::ordered_json DumpUnit(const Unit& unit) {
  const glm::vec3 position = unit.transform()->position();
  const engine::Transform* target = unit.TargetTransform();
  return {{"side", unit.PlayerUnit() ? "player" : "enemy"},
          {"name", unit.gameObject()->name()},
          {"position", {position.x, position.y}},
          {"health", unit.healthController() ? unit.healthController()->Health() : 0.0f},
          {"maxHealth", unit.healthController() ? unit.healthController()->MaxHealth() : 0.0f},
          {"goToLane", unit.goToLane()},
          {"canAttack", unit.canAttack()},
          {"postBattle", unit.postBattle()},
          {"active", unit.gameObject()->activeSelf()},
          {"target", target ? nlohmann::ordered_json(target->gameObject()->name()) : nullptr}};
}

}  // namespace

void UnitsManager::Start() {
  battleStart_ = LevelEvents::BattleStarted().Subscribe([this] { Init(); });
  // The callback captures this, so its registration is held in a member of the manager.
  dump_ = engine::DumpRegistry::Add("units", [this] {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const auto& unit : spawnedUnits_)
      if (unit) units.push_back(DumpUnit(*unit));
    return units;
  });
}

Unit* UnitsManager::Track(Unit* unit) {
  if (!unit) return unit;
  // Units sent one after another walk the same path; each stands a little aside on the lane's
  // width in turn, in the order spawned, so no unit hides another.
  static constexpr glm::vec2 kSpread[] = {{0, 0},   {-8, 26},  {8, -26},  {-4, 13},
                                          {4, -13}, {-10, 34}, {10, -34}, {0, 6}};
  // The list size before the append picks the offset: the first unit gets {0, 0}, the second {-8,
  // 26}, and the ninth (8 % 8 = 0) starts over. Both sides share this count, so the append must
  // stay after this line.
  unit->SetVisualOffset(kSpread[spawnedUnits_.size() % std::size(kSpread)]);
  spawnedUnits_.emplace_back(unit);
  return unit;
}

void UnitsManager::Update() {
  SortUIObjectsByY();
}

void UnitsManager::Init() {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  if (!mode) return;
  // A mode may lack a base, as the zombie dungeon lacks the enemy's; its list then starts without
  // one.
  if (mode->LevelData.PlayerHome)
    playerUnits_.emplace_back(mode->LevelData.PlayerHome->transform());
  if (mode->LevelData.EnemyHome) enemyUnits_.emplace_back(mode->LevelData.EnemyHome->transform());
}

// Does not check that the player can afford the unit: the lock over the card has to keep such
// presses away. Food is charged before the spawn.
void UnitsManager::BuyUnit(const UnitData& unit) {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  if (!mode) return;
  const GameModeUnitsData& d = mode->UnitsData;
  if (d.FoodGenerator) d.FoodGenerator->ReduceFood(static_cast<float>(unit.FoodPrice));
  Unit* spawned = Track(Spawn(unit, d.UnitsParent, d.PlayerSpawnPoint.Get(), true));
  if (spawned) playerUnits_.emplace_back(spawned->transform());
  // The purchase event and the tutorial step belong to the default mode; the click sound below
  // plays in every mode.
  if (CurrentModeType() == GameMode::Default) {
    onPlayerUnitSpawned_.Invoke(unit);
    TutorialEvents::StepDone().Invoke(TutorialStepType::PointAtFirstUnitCard);
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

// Returns the new enemy, or null without a mode or when the spawn yields no unit; onUnitDieAction
// is then dropped without being run.
Unit* UnitsManager::EnemyUnit(const UnitData& unit, std::function<void()> onUnitDieAction) {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  if (!mode) return nullptr;
  const GameModeUnitsData& d = mode->UnitsData;
  const engine::Transform* point = nullptr;
  if (!d.EnemiesSpawnPoints.empty()) {
    // The index relies on the integer Range leaving out its upper bound: with three points the
    // pick is 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(d.EnemiesSpawnPoints.size()));
    point = d.EnemiesSpawnPoints[pick].Get();
  }
  Unit* spawned = Track(Spawn(unit, d.UnitsParent, point, false));
  if (!spawned) return nullptr;
  if (onUnitDieAction && CurrentModeType() == GameMode::Zombie)
    spawned->DieAction = std::move(onUnitDieAction);
  enemyUnits_.emplace_back(spawned->transform());
  return spawned;
}

void UnitsManager::SortUIObjectsByY() {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  if (!mode || !mode->UnitsData.UnitsParent) return;
  engine::Transform* parent = mode->UnitsData.UnitsParent.Get();
  // Farther up the field is farther back, so drawn first. Sorting on the negated height keeps ties
  // where they stand (spawn order): a reversed sort would swap them every frame, and they flicker.
  sortKeys_.clear();
  // Key i belongs to child i, so every child needs one, unit or not. Children at heights 120 and
  // 80 get keys -120 and -80, and the one at 120 is drawn first.
  for (int i = 0; i < parent->childCount(); ++i)
    sortKeys_.push_back(-parent->GetChild(i)->position().y);
  parent->SortChildren(sortKeys_);
}

}  // namespace game

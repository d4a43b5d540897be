/*
 * Joins the separately built menu, battlefields and battle interfaces by copying their pointers
 * into the scene's managers. Templates are registered first, then the mode, level and UI managers
 * are looked up in the active scene and filled in one by one. A manager that is not found is
 * skipped without an error, so its references simply stay as they were.
 */
#include "game/scene/battle_wiring.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/battle/battle_field.h"
#include "game/battle/food_generator.h"
#include "game/battle/food_generator_view.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/combat/home.h"
#include "game/core/config_loader.h"
#include "game/core/game_config.h"
#include "game/scene/battle_templates.h"
#include "game/scene/menu_builder.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// A manager of the scene being built: managers register only once the scene is complete.
template <typename Manager>
Manager* SceneManagerComponent() {
  // Searches root by root and returns the first match; the true argument includes inactive
  // objects, so a manager on a hidden object is found too.
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
    if (auto* manager = root->GetComponentInChildren<Manager>(true)) return manager;
  return nullptr;
}

// Besides returning the mode's data, this writes the interface's food generator and card row into
// the battlefield, so field.field must not be null.
GameModeMainData ModeData(GameMode mode, const Battlefield& field, const BattleUi& ui) {
  field.field->foodGenerator = ui.foodGenerator;
  field.field->unitCardsLayout = ui.unitCardsLayout;
  GameModeMainData data;
  data.GameMode = mode;
  data.LevelData.BattleField = field.field;
  data.LevelData.DiePlacesParent = field.diePlacesParent;
  data.LevelData.PlayerHome = field.playerHome;
  // Null for a battlefield built without an enemy base, as the zombie one is.
  data.LevelData.EnemyHome = field.enemyHome;
  data.UnitsData.UnitsParent = field.unitsParent;
  data.UnitsData.PlayerSpawnPoint = field.playerSpawnPoint;
  // The number of points differs by mode: the default field has one, the zombie field one for each
  // lane.
  data.UnitsData.EnemiesSpawnPoints.assign(field.enemySpawnPoints.begin(),
                                           field.enemySpawnPoints.end());
  data.UnitsData.FoodGenerator = ui.foodGenerator;
  data.UIData.BattleUI = ui.root;
  data.UIData.FoodView = ui.foodView;
  return data;
}

}  // namespace

void WireBattle(const Menu& menu, const Battlefields& fields, const BattleUis& uis) {
  RegisterBattleTemplates(CurrentConfig().core);

  if (auto* modes = SceneManagerComponent<GameModesManager>()) {
    // Replaces the whole list, so entries set earlier are lost.
    modes->gameModes = {ModeData(GameMode::Default, fields.defaultMode, uis.defaultMode),
                        ModeData(GameMode::Zombie, fields.zombieMode, uis.zombieMode)};
  }
  if (auto* levels = SceneManagerComponent<LevelManager>()) {
    levels->switchToNextLvlBtn = menu.switchToNextLvlBtn;
    levels->switchToPrevLvlBtn = menu.switchToPrevLvlBtn;
    levels->buyUnitCardsLayout = menu.buyUnitCardsLayout;
    // Both battlefields lay their lanes at the same heights.
    levels->battleFieldLanes.assign(fields.defaultMode.lanes.begin(),
                                    fields.defaultMode.lanes.end());
    levels->ageCollidersData = fields.ageColliders;
  }
  if (auto* ui = SceneManagerComponent<UIManager>()) {
    ui->battleUI = uis.defaultMode.root;
    ui->dungeonBattleUI = uis.zombieMode.root;
    ui->pauseBtn = uis.defaultMode.pauseButton;
    ui->dungeonPauseBtn = uis.zombieMode.pauseButton;
  }
}

}  // namespace game

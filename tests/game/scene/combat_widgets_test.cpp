#include "game/scene/combat_widgets.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_cache.h"
#include "engine/ui/image.h"
#include "game/battle/food_generator.h"
#include "game/battle/units_manager.h"
#include "game/combat/health_bar_view.h"
#include "game/combat/unit.h"
#include "game/ui/menu_fixture.h"

namespace {

using game_test::MenuTest;

std::shared_ptr<engine::Sprite> MarkOf(const engine::GameObject* holder) {
  auto* bar = holder ? holder->GetComponentInChildren<game::HealthBarView>(true) : nullptr;
  return bar && bar->sideMarkImage ? bar->sideMarkImage->sprite() : nullptr;
}

// The first spawned unit of a side's list, which also holds the side's base.
const engine::GameObject* FirstUnit(const std::vector<engine::Ref<engine::Transform>>& side) {
  for (const auto& entry : side)
    if (entry && entry->gameObject()->GetComponent<game::Unit>()) return entry->gameObject();
  return nullptr;
}

// Beyond the bars' red and green, each side's bars carry a mark of a shape of their own.
TEST_F(MenuTest, EveryHealthBarCarriesTheMarkOfItsSide) {
  LoadMenu();
  Tap("BattleButton");
  game::GameModesManager::Instance()->CurrentGameMode()->UnitsData.FoodGenerator->foodCount = 100;
  engine::Application::StepFrames(1);
  Tap("UnitCard0");
  auto& units = *game::UnitsManager::Instance();
  for (int frame = 0; frame < 60 * 20 && !FirstUnit(units.enemyUnits()); ++frame)
    engine::Application::StepFrames(1);
  engine::Application::StepFrames(2);  // the spawned enemy takes its side's look as it starts
  ASSERT_TRUE(FirstUnit(units.playerUnits()));
  ASSERT_TRUE(FirstUnit(units.enemyUnits()));

  const auto player = engine::SpriteCache::Load(game::kPlayerSideMark);
  const auto enemy = engine::SpriteCache::Load(game::kEnemySideMark);
  ASSERT_NE(player, enemy);
  EXPECT_EQ(MarkOf(FirstUnit(units.playerUnits())), player);
  EXPECT_EQ(MarkOf(FirstUnit(units.enemyUnits())), enemy);
  EXPECT_EQ(MarkOf(Widget("PlayerHomeHealth")), player);
  EXPECT_EQ(MarkOf(Widget("EnemyHomeHealth")), enemy);
}

}  // namespace

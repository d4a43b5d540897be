/*
 * Checks which mode entry the units manager spawns into, which lists units and bases join, and how
 * units are ordered and kept apart. Each test fills the mode list of a bare GameModesManager by
 * hand, selects a mode where it matters and calls the units manager directly, so no battle scene
 * is loaded and no frame is stepped. The unit stats come from the loaded game config, which has to
 * be read before the battle templates are registered.
 */
#include "game/battle/units_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/assets.h"
#include "engine/scene/awake_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_modes_manager.h"
#include "game/combat/home.h"
#include "game/combat/unit.h"
#include "game/core/config_loader.h"
#include "game/core/game_config.h"
#include "game/scene/battle_templates.h"
#include "game/scene/game_data_and_scenes.h"

namespace game {
namespace {

// The two managers and one mode's scene objects, without the rest of the game.
class UnitsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Shutdown();
    engine::Assets::SetRoot(EPOCH_SOURCE_ASSETS);
    // A non-empty result stops the set-up here, because the templates registered next take the
    // loaded config's core.
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    RegisterBattleTemplates(CurrentConfig().core);
    // The scope lasts to the end of SetUp, so both managers and the parent are created inside it.
    engine::AwakeScope scope;
    modes = engine::GameObject::Create("Modes")->AddComponent<GameModesManager>();
    units = engine::GameObject::Create("Units")->AddComponent<UnitsManager>();
    parent = Point("UnitsParent", glm::vec3(0.0f));
  }
  void TearDown() override {
    // Some tests leave Zombie selected while others count on Default without choosing it, so
    // Default is handed over before the next test starts.
    GameModesManager::HandOverMode(GameMode::Default);
    engine::Application::Shutdown();
  }

  static engine::Transform* Point(const std::string& name, glm::vec3 position) {
    engine::Transform* t = engine::GameObject::CreateWith<engine::RectTransform>(name)->transform();
    t->SetPosition(position);
    return t;
  }
  // Every entry shares the one parent, so units of any mode end up under it. Bases and spawn
  // points are added by the tests that need them.
  GameModeMainData Mode(GameMode type) const {
    GameModeMainData mode;
    mode.GameMode = type;
    mode.UnitsData.UnitsParent = parent;
    return mode;
  }
  // Lists the children in sibling order, which is the drawing order: a later child is drawn over
  // an earlier one.
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i)
      names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
  }

  GameModesManager* modes = nullptr;
  UnitsManager* units = nullptr;
  engine::Transform* parent = nullptr;
};

TEST_F(UnitsManagerTest, ModeWithoutAnEntryHasNoCurrentGameMode) {
  modes->gameModes = {Mode(GameMode::Default)};
  EXPECT_EQ(modes->CurrentGameMode(), &modes->gameModes[0]);
  // Only Default has an entry, so the lookup for Zombie must give null instead of falling back to
  // entry 0.
  modes->SetCurrentModeType(GameMode::Zombie);
  EXPECT_EQ(modes->CurrentGameMode(), nullptr);
  // Nothing to spawn into: no unit, no crash.
  EXPECT_EQ(units->EnemyUnit(CurrentConfig().core.ZombiUnitsDatas[0], {}), nullptr);
}

TEST_F(UnitsManagerTest, LowestIsDrawnLastAndEqualHeightsKeepTheirSpawnOrder) {
  modes->gameModes = {Mode(GameMode::Default)};
  for (auto [name, y] : {std::pair{"A", 100.0f}, {"B", 100.0f}, {"C", 50.0f}, {"D", 300.0f}})
    Point(name, {0, y, 0})->SetParent(parent);

  // Frame after frame: a tie that traded places would flicker where the two overlap.
  for (int frame = 0; frame < 3; ++frame) {
    // Sorting by falling y gives D (300), A and B (100), C (50). B was added after A, so the tie
    // has to come out as A, B on every pass.
    units->SortUIObjectsByY();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"D", "A", "B", "C"})) << "frame " << frame;
  }
  // A later spawn at the same height is drawn over those there before it.
  Point("E", {0, 100, 0})->SetParent(parent);
  // E arrives as the last child, behind C. The sort moves it ahead of C (50) but keeps it after A
  // and B, which share its height.
  units->SortUIObjectsByY();
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"D", "A", "B", "E", "C"}));
}

TEST_F(UnitsManagerTest, BasesJoinTheListsOnlyWhereTheModeHasThem) {
  GameModeMainData withBoth = Mode(GameMode::Default);
  withBoth.LevelData.PlayerHome =
      Point("PlayerHome", glm::vec3(0.0f))->gameObject()->AddComponent<Home>();
  withBoth.LevelData.EnemyHome =
      Point("EnemyHome", glm::vec3(0.0f))->gameObject()->AddComponent<Home>();
  GameModeMainData playerOnly = Mode(GameMode::Zombie);
  // The Zombie entry borrows the Default entry's player base and leaves the enemy base unset, so
  // Init() has one base to list and none for the enemy side.
  playerOnly.LevelData.PlayerHome = withBoth.LevelData.PlayerHome;
  modes->gameModes = {withBoth, playerOnly};

  modes->SetCurrentModeType(GameMode::Zombie);
  units->Init();
  ASSERT_EQ(units->playerUnits().size(), 1u);
  EXPECT_EQ(units->playerUnits()[0].Get(), withBoth.LevelData.PlayerHome->transform());
  EXPECT_TRUE(units->enemyUnits().empty());
}

TEST_F(UnitsManagerTest, EnemyDeathCallbackIsKeptOnlyInTheZombieMode) {
  // Both points share x = 1000 and differ only in y, so the check on x below holds whichever one
  // is picked.
  engine::Transform* first = Point("Spawn0", {1000, 300, 0});
  engine::Transform* second = Point("Spawn1", {1000, 600, 0});
  for (GameMode type : {GameMode::Default, GameMode::Zombie}) {
    SCOPED_TRACE(static_cast<int>(type));
    GameModeMainData mode = Mode(type);
    mode.UnitsData.EnemiesSpawnPoints = {first, second};
    modes->gameModes = {mode};
    modes->SetCurrentModeType(type);
    const UnitData& zombie = CurrentConfig().core.ZombiUnitsDatas[0];

    // A callback is passed in both modes, so an empty DieAction in Default shows that the manager
    // dropped it.
    Unit* unit = units->EnemyUnit(zombie, [] {});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(static_cast<bool>(unit->DieAction), type == GameMode::Zombie);
    EXPECT_FALSE(unit->PlayerUnit());
    EXPECT_EQ(unit->UnitStats().MoveSpeed, zombie.UnitStats.MoveSpeed);
    EXPECT_EQ(unit->transform()->parent(), parent);
    const float x = unit->transform()->position().x;
    EXPECT_NEAR(x, 1000, 1.0f);
    EXPECT_EQ(units->enemyUnits().back().Get(), unit->transform());
  }
}

TEST_F(UnitsManagerTest, UnitsOfOneTypeSentInARowStandApartOnScreenButNotInTheBattle) {
  engine::Transform* spawn = Point("Spawn0", {1000, 300, 0});
  GameModeMainData mode = Mode(GameMode::Default);
  mode.UnitsData.EnemiesSpawnPoints = {spawn};
  modes->gameModes = {mode};
  const UnitData& zombie = CurrentConfig().core.ZombiUnitsDatas[0];
  constexpr int kUnits = 5;
  std::vector<glm::vec2> bodies;
  for (int i = 0; i < kUnits; ++i) {
    Unit* unit = units->EnemyUnit(zombie, {});
    ASSERT_NE(unit, nullptr);
    EXPECT_NEAR(unit->transform()->position().x, 1000, 1.0f) << "the unit stands where spawned";
    EXPECT_NEAR(unit->transform()->position().y, 300, 1.0f);
    // Two positions are compared: the unit's own transform stays within 1 of the spawn point,
    // while its body may be shifted by up to 40 in y.
    ASSERT_TRUE(unit->body);
    bodies.emplace_back(unit->body->position());
  }
  // Every pair apart by more than a lane line's thickness, within a third of a lane.
  for (int i = 0; i < kUnits; ++i) {
    EXPECT_LT(std::abs(bodies[i].y - 300), 40.0f) << "unit " << i;
    // Starting at i + 1 checks each of the 10 pairs of five units once and never a unit against
    // itself.
    for (int j = i + 1; j < kUnits; ++j)
      EXPECT_GT(glm::distance(bodies[i], bodies[j]), 8.0f) << "units " << i << " and " << j;
  }
}

}  // namespace
}  // namespace game

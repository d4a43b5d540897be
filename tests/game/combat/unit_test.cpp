/*
 * Places units on a single lane through the shared fixture, advances whole frames and checks how a
 * unit fights, steers, dies and reacts to the end of a battle. Most tests take the same path:
 * spawn, run at least one frame so the unit can start up and choose a target, act on it or let it
 * act, then read its state. Unit lists, coins and death marks belong to the fixture's scene, so
 * loops over several cases either clear the lists between cases or compare counts with an earlier
 * reading.
 */
#include "game/combat/unit.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/automation/dump_registry.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/canvas_group.h"
#include "game/combat/coin_controller.h"
#include "game/combat/die_place_fx.h"
#include "game/combat/health_controller.h"
#include "game/combat/unit_fixture.h"

namespace game_test {
namespace {

using game::Unit;

// Stats that keep a unit standing still and out of anyone's reach unless a test says otherwise.
game::UnitStats Stats(float maxHealth, float health, float damage, float radius = 30) {
  game::UnitStats stats;
  stats.MoveSpeed = 100;
  stats.AttackRadius = radius;
  stats.AttackCooldown = 1;
  stats.TimeBeforeAttack = 0.3f;
  stats.AttackDamage = damage;
  stats.MaxHealth = maxHealth;
  stats.Health = health;
  stats.DieReward = 7;
  return stats;
}

class UnitTest : public UnitFixture {};

// Bonus amounts are percentages of the starting stats. For the player, 100 health becomes 100.1 at
// start-up, then 20 percent more gives 120.12, and 50 percent on 10 damage gives 15. The enemy
// runs through the same start-up and keeps exactly 100 and 10.
TEST_F(UnitTest, PlayerBonusesFoldIntoTheStartingStatsAndEnemiesKeepTheirs) {
  struct Case {
    bool player;
    float maxHealth;
    float damage;
  };
  for (const Case& c : {Case{true, 100.1f * 1.2f, 15}, Case{false, 100, 10}}) {
    SCOPED_TRACE(c.player);
    const game::UnitStats stats = Stats(100, 100, 10);
    Unit* unit = Spawn("Clubman", c.player, {300, kLaneY}, &stats);
    Run(0.01f);
    // Start-up applies the active bonuses in this way; the collection here owns none.
    if (c.player) {
      EXPECT_FLOAT_EQ(unit->healthController()->MaxHealth(), 100.1f);
      // Going back to the starting stats first makes the expected values depend on just the two
      // bonuses applied below.
      unit->ResetStats();
      unit->ApplyStat(game::BonusType::UnitHealth, 20);
      unit->ApplyStat(game::BonusType::UnitDamage, 50);
    }
    EXPECT_FLOAT_EQ(unit->maxHealth(), c.maxHealth);
    // Current health has to rise together with the maximum, or a boosted unit would enter the
    // battle already wounded.
    EXPECT_FLOAT_EQ(unit->health(), c.maxHealth);
    EXPECT_FLOAT_EQ(unit->attackDamage(), c.damage);
  }
}

TEST_F(UnitTest, KillingHitRaisesTheEventAndKillsWithoutAFlash) {
  const game::UnitStats stats = Stats(20, 20, 1);
  Unit* unit = Spawn("Clubman", false, {1500, kLaneY}, &stats);
  Run(0.01f);
  std::vector<std::pair<float, float>> events;
  auto subscription = unit->healthController()->OnTakeDamage().Subscribe(
      [&events](float damage, float before) { events.emplace_back(damage, before); });

  unit->TakeDamage(30);
  // The event carries the full damage and the health before the hit, not the part that was
  // absorbed: 30 against 20 health is reported as {30, 20}, while the health itself stops at 0
  // instead of reaching -10.
  EXPECT_EQ(events, (std::vector<std::pair<float, float>>{{30, 20}}));
  EXPECT_EQ(unit->healthController()->Health(), 0);
  EXPECT_FALSE(unit->gameObject()->activeSelf());
  EXPECT_TRUE(units->enemyUnits().empty());
  // A surviving unit's overlay is about half visible after this time, as the next test shows, so
  // reading zero here means that no flash was started.
  Run(0.1f);
  EXPECT_EQ(unit->hitCanvasGroup->alpha(), 0);
}

TEST_F(UnitTest, HitThatLeavesHealthFlashesTheOverlay) {
  const game::UnitStats stats = Stats(50, 50, 1);
  Unit* unit = Spawn("Clubman", false, {1500, kLaneY}, &stats);
  Run(0.01f);
  unit->TakeDamage(10);
  Run(0.1f);
  // Run overshoots by up to a frame, hence the tolerance. The later check, at about 0.42 seconds
  // after the hit, finds the flash over.
  EXPECT_NEAR(unit->hitCanvasGroup->alpha(), 0.5f, 0.06f);
  Run(0.32f);
  EXPECT_EQ(unit->hitCanvasGroup->alpha(), 0);
  EXPECT_TRUE(unit->gameObject()->activeSelf());
}

TEST_F(UnitTest, LaneSteeringEndsWithinFiftyUnitsOfTheLane) {
  struct Case {
    float aboveLane;
    bool stillSteering;
  };
  // The cases lie on both sides of the limit of fifty: 40 above and 40 below need no steering, 60
  // still does.
  for (const Case& c : {Case{40, false}, Case{-40, false}, Case{60, true}}) {
    SCOPED_TRACE(c.aboveLane);
    Unit* unit = Spawn("Clubman", true, {300, kLaneY + c.aboveLane});
    // The target is level with the unit: only lane steering can move it up or down.
    Target(false, {1500, kLaneY + c.aboveLane});
    Run(0.01f);
    EXPECT_EQ(unit->goToLane(), c.stillSteering);
    const glm::vec2 velocity = unit->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(velocity.x, 0);
    // The sideways speed is compared with 1 instead of 0, so a tiny remainder does not count as
    // steering.
    EXPECT_EQ(std::abs(velocity.y) > 1, c.stillSteering);
    // Without this clean-up the next case's unit would find the previous target still listed, at
    // another height, and might walk towards that one.
    unit->gameObject()->SetActive(false);
    units->playerUnits().clear();
    units->enemyUnits().clear();
  }
}

TEST_F(UnitTest, TargetExactlyAtTheAttackRadiusIsInRange) {
  // With a radius of 30, a gap of exactly 30 counts as in range and 30.5 does not, so the
  // comparison has to include the limit.
  for (auto [gap, inRange] : {std::pair{30.0f, true}, {30.5f, false}}) {
    SCOPED_TRACE(gap);
    const game::UnitStats stats = Stats(50, 50, 1, 30);
    Unit* unit = Spawn("Clubman", true, {800, kLaneY}, &stats);
    Target(false, {800 + gap, kLaneY});
    Run(0.01f);
    EXPECT_EQ(unit->canAttack(), inRange);
    unit->gameObject()->SetActive(false);
    units->playerUnits().clear();
    units->enemyUnits().clear();
  }
}

// Both targets are 200 along and 100 across from the unit, a squared distance of 50000 each, so
// only list order can decide. A search that replaced its pick on equal distance would return the
// second one.
TEST_F(UnitTest, OfTwoEquallyNearOpponentsTheEarlierInTheListIsChosen) {
  Unit* unit = Spawn("Clubman", true, {800, kLaneY});
  RecordingTarget* first = Target(false, {1000, kLaneY + 100});
  Target(false, {1000, kLaneY - 100});
  Run(0.01f);
  EXPECT_EQ(unit->TargetTransform(), first->transform());
  EXPECT_EQ(unit->TargetDamagable(), first);
}

TEST_F(UnitTest, AfterAWonBattleEnemiesVanishAgainAndPlayerUnitsFreeze) {
  Unit* player = Spawn("Clubman", true, {300, kLaneY});
  Unit* living = Spawn("Clubman", false, {1500, kLaneY});
  Unit* fallen = Spawn("Clubman", false, {1400, kLaneY});
  Run(0.1f);
  fallen->Die();
  // Counted after the first death, so the mark of that death is already included. The two further
  // marks expected below are one for the living enemy and one for the fallen enemy's repeat.
  const int marks = CountUnder<game::DiePlaceFX>(diePlaces);

  levels->OnLevelComplete().Invoke(true);
  EXPECT_FALSE(living->gameObject()->activeSelf());
  // The dead enemy's effects run a second time where it lies.
  EXPECT_EQ(CountUnder<game::DiePlaceFX>(diePlaces), marks + 2);
  EXPECT_TRUE(player->gameObject()->activeSelf());
  EXPECT_TRUE(player->postBattle());
  const glm::vec3 stop = player->transform()->position();
  Run(0.5f);
  EXPECT_EQ(player->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity(), glm::vec2(0.0f));
  EXPECT_NEAR(glm::distance(player->transform()->position(), stop), 0, 0.01f);
}

TEST_F(UnitTest, AfterALostBattlePlayerUnitsVanishAndEnemiesFreeze) {
  Unit* player = Spawn("Clubman", true, {300, kLaneY});
  Unit* enemy = Spawn("Clubman", false, {1500, kLaneY});
  Run(0.1f);
  levels->OnLevelComplete().Invoke(false);
  EXPECT_FALSE(player->gameObject()->activeSelf());
  EXPECT_TRUE(enemy->gameObject()->activeSelf());
  EXPECT_TRUE(enemy->postBattle());
}

TEST_F(UnitTest, OnlyEnemiesKilledOutsideTheDungeonPayACoin) {
  struct Case {
    game::GameMode mode;
    bool player;
    int coins;
  };
  for (const Case& c :
       {Case{game::GameMode::Default, false, 1}, Case{game::GameMode::Zombie, false, 0},
        Case{game::GameMode::Default, true, 0}}) {
    // Mode and side are packed into one number so that a failure tells which case it came from.
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.player);
    modes->SetCurrentModeType(c.mode);
    // Coins of an earlier case may still lie under the same parent, so each case checks the
    // difference.
    const int before = CountUnder<game::CoinController>(unitsParent);
    Unit* unit = Spawn("Walker", c.player, {1500, kLaneY});
    int dieActions = 0;
    unit->DieAction = [&dieActions] { ++dieActions; };
    Run(0.01f);
    unit->TakeDamage(1e6f);
    EXPECT_EQ(CountUnder<game::CoinController>(unitsParent) - before, c.coins);
    // The callback runs once in each case, including the two that pay no coin.
    EXPECT_EQ(dieActions, 1);
  }
}

// The first hit already kills, so a second one in the same frame must neither pay another coin nor
// run the callback again. The end of a won battle is different: there the effects of a dead enemy
// do repeat.
TEST_F(UnitTest, SecondKillingHitIsIgnored) {
  Unit* unit = Spawn("Clubman", false, {1500, kLaneY});
  int dieActions = 0;
  unit->DieAction = [&dieActions] { ++dieActions; };
  Run(0.01f);
  unit->TakeDamage(1e6f);
  unit->TakeDamage(1e6f);
  EXPECT_EQ(CountUnder<game::CoinController>(unitsParent), 1);
  EXPECT_EQ(dieActions, 1);
}

TEST_F(UnitTest, OpposingUnitsWalkUpAndFightUntilOneFalls) {
  Unit* player = Spawn("Clubman", true, {700, kLaneY});
  Unit* enemy = Spawn("Clubman", false, {1100, kLaneY});
  auto* body = player->GetComponent<engine::Rigidbody2D>();
  // The units start 400 apart, so this early reading catches the body while it is still walking
  // and simulated.
  Run(0.2f);
  EXPECT_TRUE(body->simulated());
  Run(2.8f);
  EXPECT_TRUE(player->canAttack());
  // Standing to fight, its body leaves the simulation, and with it the broadphase.
  EXPECT_FALSE(body->simulated());
  EXPECT_LT(enemy->healthController()->Health(), enemy->healthController()->MaxHealth());
  // They stop at attack range, apart: their bodies never need to push each other away.
  const float gap = glm::distance(player->transform()->position(), enemy->transform()->position());
  EXPECT_GT(gap, 40);
  EXPECT_LE(gap, player->UnitStats().AttackRadius);
  Run(10);
  // Exactly one of the two may remain active; which one wins is left open.
  EXPECT_NE(player->gameObject()->activeSelf(), enemy->gameObject()->activeSelf());
}

TEST_F(UnitTest, DumpListsSpawnedUnitsLivingAndDead) {
  game::GameModeMainData& mode = *modes->CurrentGameMode();
  // EnemyUnit below is given no position, so the mode needs a spawn point. The mode is held by
  // reference because a copy would leave the manager's own data unchanged.
  mode.UnitsData.EnemiesSpawnPoints = {lane};
  Run(0.01f);
  Unit* fallen = units->EnemyUnit(Data("Clubman"), nullptr);
  units->EnemyUnit(Data("Slinger"), nullptr);
  Target(true, {300, kLaneY});
  Run(0.1f);
  fallen->TakeDamage(1e6f);

  const nlohmann::ordered_json dump = engine::DumpRegistry::Collect()["units"];
  // The fallen unit stays in the dump as inactive, and the plain target is left out because it is
  // not a unit, although it stands in the player's list.
  ASSERT_EQ(dump.size(), 2u);
  EXPECT_EQ(dump[0]["side"], "enemy");
  EXPECT_EQ(dump[0]["name"], "_Clubman");
  EXPECT_EQ(dump[0]["active"], false);
  EXPECT_EQ(dump[0]["health"], 0);
  EXPECT_EQ(dump[1]["name"], "_Slinger");
  EXPECT_EQ(dump[1]["active"], true);
  EXPECT_EQ(dump[1]["maxHealth"], Data("Slinger").UnitStats.MaxHealth);
  EXPECT_EQ(dump[1]["target"], "Target");
  EXPECT_EQ(dump[1]["goToLane"], false);
  EXPECT_NEAR(dump[1]["position"][1].get<float>(), kLaneY, 1.5f);
}

}  // namespace
}  // namespace game_test

/*
 * Drives both bases through hits, falls, upgrades and reloads in the real battle scene. A typical
 * test launches a save, starts a level, damages a base and steps frames in game time until the
 * delayed results appear: coins, flash, collapse, end window. A fallen base ends the level through
 * the level manager, from which wins, locations and ages are read back. References to bases go
 * stale when the scene reloads or the application shuts down, so they are fetched again after
 * either.
 */
#include "game/combat/home.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/battle/age_colliders_data.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/units_manager.h"
#include "game/combat/health_controller.h"
#include "game/combat/physics_layers.h"
#include "game/combat/unit.h"
#include "game/core/age_data.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/timeline_growth.h"
#include "game/core/unit_data.h"
#include "game/progression/upgrade_manager.h"
#include "game/scene/unit_template.h"
#include "game/ui/end_battle_window.h"

namespace game {
namespace {

// A flying coin lands in 0.6 s, waits 1 s and flies for 0.5 s before it pays.
constexpr float kCoinArrival = 2.3f;

// The accessors look up the current mode's bases on every call, so they give the new ones after a
// relaunch or a reload.
class HomeTest : public game_test::BattleSceneTest {
 protected:
  // Starts from a default save. Loops call it again after Application::Shutdown(), so one test can
  // play several battles.
  void StartBattle(GameMode mode = GameMode::Default) {
    LaunchWith(SaveData{});
    Levels().StartLevel(mode);
    // The battlefield just came out: its bases start with the next frame.
    engine::Application::StepFrames(1);
  }

  static Home& PlayerHome() { return *Mode().LevelData.PlayerHome; }
  static Home& EnemyHome() { return *Mode().LevelData.EnemyHome; }
  static HealthController& Health(Home& home) { return *home.healthController; }
  static int Coins() { return CurrencyManager::Instance()->InBattleCoinsCount(); }
  static bool EndWindowShown() {
    const engine::Ref<EndBattleWindow>& window = Mode().LevelData.EndBattleWindow;
    return window && window->gameObject()->activeInHierarchy();
  }

  // Whole frames of game time (a battle runs faster than real time).
  static void RunGameSeconds(float seconds) {
    // The increment runs after the step, so it adds the deltaTime of the frame just played. The
    // run stops at the first frame that reaches the wanted time and can overshoot by less than one
    // frame.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime())
      engine::Application::StepFrames(1);
  }
};

TEST_F(HomeTest, HitsOnTheEnemyBasePayThreeCoinsPerDamagePerAgeOnArrival) {
  StartBattle();
  struct Case {
    int ageAtHit;
    int ageOnArrival;
    float damage;
    int coins;
  };
  // The pay is damage × 3 × (age index + 1), cut to whole coins: 10 × 3 × 1 = 30, 10 × 3 × 3 = 90,
  // and 2.5 × 3 = 7.5 gives 7. The last row hits in age 0 but lands in age 2 and pays 90, so the
  // age on arrival decides.
  const Case cases[] = {{0, 0, 10, 30}, {2, 2, 10, 90}, {0, 0, 2.5f, 7}, {0, 2, 10, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "damage " << c.damage << " age " << c.ageAtHit << " to " << c.ageOnArrival);
    const int before = Coins();
    Levels().SetPlayerAgeIndex(c.ageAtHit);
    EnemyHome().TakeDamage(c.damage);
    // Half a second in, the coins are still on their way: nothing is paid yet, and the age can
    // still change before they land.
    RunGameSeconds(0.5f);
    EXPECT_EQ(Coins(), before);
    Levels().SetPlayerAgeIndex(c.ageOnArrival);
    // This completes the 2.3 s: 0.6 + 1 + 0.5 = 2.1 s for the coin's path and 0.2 s of slack.
    RunGameSeconds(kCoinArrival - 0.5f);
    EXPECT_EQ(Coins(), before + c.coins);
  }

  const int before = Coins();
  // A hit on the player's own base must pay nothing, even after the full flight time.
  PlayerHome().TakeDamage(10);
  RunGameSeconds(kCoinArrival);
  EXPECT_EQ(Coins(), before);
}

// From the second timeline on, the enemy's base and units are sturdier, hit harder and pay
// more, by the designer's factors once per timeline; the first timeline and dungeons as designed.
TEST_F(HomeTest, ALaterTimelinesEnemyGrowsByTheDesignersFactorsButNotInADungeon) {
  const TimelineGrowth& growth = CurrentConfig().core.TimelineGrowth;
  // With a factor of 1 a grown enemy would look like a plain one, and the health checks would
  // prove nothing.
  ASSERT_GT(growth.EnemyHealth, 1);
  struct Case {
    int timeline;
    GameMode mode;
    EnemyScale scale;
  };
  // Timeline index 2 is two steps past the first, so each factor applies twice, which is its
  // square.
  const EnemyScale third{growth.EnemyHealth * growth.EnemyHealth,
                         growth.EnemyDamage * growth.EnemyDamage,
                         growth.EnemyCoins * growth.EnemyCoins};
  for (const Case c : {Case{0, GameMode::Default, {}}, Case{2, GameMode::Default, third},
                       Case{2, GameMode::Zombie, {}}}) {
    SCOPED_TRACE(testing::Message()
                 << "timeline " << c.timeline << " mode " << static_cast<int>(c.mode));
    // The fixture is restarted by hand, so that each case launches its own save in a fresh
    // application.
    TearDown();
    SetUp();
    SaveData save;
    save.timeline = c.timeline;
    LaunchWith(save);
    Levels().StartLevel(c.mode);
    // A dungeon's units come from the zombie list, while an ordinary battle takes them from the
    // enemy's current age.
    const UnitData& template_ = c.mode == GameMode::Zombie
                                    ? CurrentConfig().core.ZombiUnitsDatas.at(0)
                                    : Levels().EnemyAge()->unitDatas.at(0);
    Unit* enemy = UnitsManager::Instance()->EnemyUnit(template_, nullptr);
    ASSERT_NE(enemy, nullptr);
    engine::Application::StepFrames(1);
    EXPECT_FLOAT_EQ(enemy->maxHealth(), template_.UnitStats.MaxHealth * c.scale.health);
    EXPECT_FLOAT_EQ(enemy->attackDamage(), template_.UnitStats.AttackDamage * c.scale.damage);
    EXPECT_EQ(enemy->dieReward(),
              ScaleCoins(static_cast<float>(template_.UnitStats.DieReward), c.scale.coins));
    // What follows reads the enemy's base, which is compared only in the Default mode.
    if (c.mode == GameMode::Zombie) continue;
    EXPECT_FLOAT_EQ(Health(EnemyHome()).MaxHealth(),
                    Levels().EnemyAge()->enemyHealth * c.scale.health);
    const int before = Coins();
    EnemyHome().TakeDamage(10);
    RunGameSeconds(kCoinArrival);
    // 10 damage in the first age is worth 10 × 3 × 1 = 30 coins before the timeline's coin factor
    // is applied.
    EXPECT_EQ(Coins(), before + ScaleCoins(30, c.scale.coins));
  }
}

TEST_F(HomeTest, ASurvivedHitFlashesTheBase) {
  StartBattle();
  Home& home = PlayerHome();
  const float max = Health(home).MaxHealth();
  home.TakeDamage(10);
  EXPECT_FLOAT_EQ(Health(home).Health(), max - 10);
  EXPECT_EQ(home.audioSource->clip(), home.hitSound);
  RunGameSeconds(0.1f);
  EXPECT_GT(home.hitCanvasGroup->alpha(), 0.3f);
  // The flash is clearly visible 0.1 s after the hit and has to be gone completely by 0.1 + 0.35 =
  // 0.45 s.
  RunGameSeconds(0.35f);
  EXPECT_FLOAT_EQ(home.hitCanvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(home.dead());
}

TEST_F(HomeTest, AKillingHitSoundsThenDestroysTheBaseWithoutAFlash) {
  StartBattle();
  Home& home = EnemyHome();
  // With 30 health left, one hit of 50 kills. Health has to stop at 0 and not go on to -20.
  Health(home).SetHealth(30, 30);
  std::vector<bool> results;
  std::shared_ptr<engine::AudioClip> playingAtTheEnd;
  const engine::Subscription ended = Levels().OnLevelComplete().Subscribe([&](bool win) {
    results.push_back(win);
    // The clip is noted inside the callback because the death sound replaces it before
    // TakeDamage() returns. It proves the order: hit sound, end of the level, death sound.
    playingAtTheEnd = home.audioSource->clip();
  });

  const int coins = Coins();
  home.TakeDamage(50);
  EXPECT_FLOAT_EQ(Health(home).Health(), 0);
  EXPECT_TRUE(home.dead());
  // No frame has run since the hit, so the level's end, the hidden battle UI and the start of the
  // smoke all belong to the TakeDamage() call itself.
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(playingAtTheEnd, home.hitSound);
  EXPECT_EQ(home.audioSource->clip(), home.dieSound);
  EXPECT_EQ(Levels().locationsCompleted(), 1);
  EXPECT_FALSE(Mode().UIData.BattleUI->activeSelf());
  ASSERT_FALSE(home.smokeFx.empty());
  EXPECT_TRUE(home.smokeFx[0]->isEmitting());

  RunGameSeconds(0.2f);
  EXPECT_FLOAT_EQ(home.hitCanvasGroup->alpha(), 0.0f);
  RunGameSeconds(0.85f);
  // At 0.2 + 0.85 = 1.05 s the collapse is over: every part keeps its width but has lost its whole
  // height.
  for (const auto& part : home.homeParts) EXPECT_EQ(part->localScale(), glm::vec3(1, 0, 0));
  EXPECT_FALSE(home.smokeFx[0]->isEmitting());

  // A hit on the fallen base still sounds and pays, but ends nothing a second time.
  home.TakeDamage(50);
  EXPECT_EQ(home.audioSource->clip(), home.hitSound);
  RunGameSeconds(kCoinArrival);
  // Both hits pay in full, 50 × 3 × 1 = 150 each, although the first needed only 30 to kill and
  // the second found no health at all.
  EXPECT_EQ(Coins(), coins + 2 * 150);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(Levels().WinsNumber(), 1);
  EXPECT_EQ(Levels().locationsCompleted(), 1);
}

TEST_F(HomeTest, EitherFallenBaseBreaksIntoRubbleBeforeTheEndWindow) {
  for (const bool playerSide : {false, true}) {
    SCOPED_TRACE(playerSide ? "the player's base" : "the enemy's base");
    StartBattle();
    Home& home = playerSide ? PlayerHome() : EnemyHome();
    ASSERT_TRUE(home.debrisFx);
    ASSERT_TRUE(home.rubble);
    EXPECT_FALSE(home.rubble->gameObject()->activeSelf()) << "no ruins while it stands";
    // Any hit of 1 or more is now fatal, so the 5 damage below fells either base whatever its
    // designed health.
    Health(home).SetHealth(1, 1);
    home.TakeDamage(5);
    RunGameSeconds(0.1f);
    // The burst may have stopped emitting by now while its pieces still fly, so live particles
    // count too.
    EXPECT_TRUE(home.debrisFx->isEmitting() || home.debrisFx->particleCount() > 0);
    EXPECT_TRUE(home.rubble->gameObject()->activeInHierarchy());
    EXPECT_LT(home.rubble->localScale().y, 0.9f) << "rising as the base sinks";
    // This reaches 1.2 s after the fall, when the window is still closed. The next 0.6 s leads to
    // 1.8 s, past the delay of 1.5 s.
    RunGameSeconds(1.1f);
    EXPECT_FALSE(EndWindowShown()) << "the fall plays out first";
    EXPECT_EQ(home.rubble->localScale(), glm::vec3(1)) << "the ruins stand where the base was";
    RunGameSeconds(0.6f);
    EXPECT_TRUE(EndWindowShown());
    // The next round launches the game anew, so this one is shut down first. The home reference
    // must not be used after this.
    engine::Application::Shutdown();
  }
}

TEST_F(HomeTest, TheHealthUpgradeAndALocationChangeRestoreFullHealth) {
  SaveData save;
  save.coinsCount = 1000000;
  // One completed location puts the enemy in age 1, so its base starts with the health of
  // AgeDatas[1].
  save.locationsCompleted = 1;
  LaunchWith(save);
  Home& player = PlayerHome();
  Home& enemy = EnemyHome();
  const float before = Health(player).MaxHealth();
  ASSERT_FLOAT_EQ(before, UpgradeManager::Instance()->GetHealthCount());
  ASSERT_FLOAT_EQ(Health(enemy).MaxHealth(), Core().AgeDatas[1].enemyHealth);

  // The base is damaged first, so that ending at the full upgraded value shows a refill and not
  // just a higher maximum.
  player.TakeDamage(100);
  UpgradeManager::Instance()->UpgradeHealth();
  const float upgraded = UpgradeManager::Instance()->GetHealthCount();
  EXPECT_GT(upgraded, before);
  EXPECT_FLOAT_EQ(Health(player).MaxHealth(), upgraded);
  EXPECT_FLOAT_EQ(Health(player).Health(), upgraded);

  player.TakeDamage(100);
  enemy.TakeDamage(100);
  // Going back one location returns the enemy to age 0. Its base takes that age's maximum and is
  // full again, and the player's base is refilled although its maximum stays the same.
  Levels().SwitchToPrevLevel();
  EXPECT_FLOAT_EQ(Health(player).Health(), upgraded);
  EXPECT_FLOAT_EQ(Health(enemy).MaxHealth(), Core().AgeDatas[0].enemyHealth);
  EXPECT_FLOAT_EQ(Health(enemy).Health(), Core().AgeDatas[0].enemyHealth);
}

TEST_F(HomeTest, ThePlayersBaseCarriesTheBoughtHealthFromEveryLoadOn) {
  SaveData save;
  save.healthLevel = 10;
  // 500 × 1.15^9.
  constexpr float kBought = 1758.94f;
  // The base and its label are looked up on every call, because the reload replaces both. The
  // label shortens 1758.94 to thousands with two decimals, 1.76k.
  const auto expectBought = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(Health(PlayerHome()).MaxHealth(), kBought, 0.01f);
    EXPECT_NEAR(Health(PlayerHome()).Health(), kBought, 0.01f);
    engine::GameObject* label = engine::GameObject::Find("PlayerHomeHealthText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "1.76k");
  };
  LaunchWith(save);
  expectBought("on the battle tab right after the load");

  Levels().StartLevel(GameMode::Default);
  RunGameSeconds(1);
  expectBought("in the battle that follows");

  GameManager::Instance()->ReloadScene();
  // The reload is not finished when ReloadScene() returns, so it gets a few seconds before the new
  // base is read.
  engine::Application::StepSeconds(4);
  expectBought("after the reload");
}

TEST_F(HomeTest, ABattleEndsOnceWhicheverBaseFallsAfterIt) {
  for (const bool enemyFallsFirst : {false, true}) {
    SCOPED_TRACE(enemyFallsFirst ? "won, then the player's base falls" : "lost, then the enemy's");
    StartBattle();
    std::vector<bool> results;
    const engine::Subscription ended =
        Levels().OnLevelComplete().Subscribe([&](bool win) { results.push_back(win); });
    Home& first = enemyFallsFirst ? EnemyHome() : PlayerHome();
    Home& second = enemyFallsFirst ? PlayerHome() : EnemyHome();
    // Damage equal to the remaining health is enough to fell a base, as health of exactly 0 counts
    // as dead.
    first.TakeDamage(Health(first).Health());
    // A ranged unit's hit already on its way when its side vanished.
    second.TakeDamage(Health(second).Health());

    EXPECT_EQ(results, std::vector<bool>{enemyFallsFirst});
    EXPECT_TRUE(first.dead());
    // The second base took a hit worth all its health, yet it does not fall, because the battle
    // had already been decided.
    EXPECT_FALSE(second.dead());
    EXPECT_EQ(Levels().WinsNumber(), enemyFallsFirst ? 1 : 0);
    EXPECT_EQ(Levels().locationsCompleted(), enemyFallsFirst ? 1 : 0);
    RunGameSeconds(1.6f);
    ASSERT_TRUE(EndWindowShown());
    engine::GameObject* result = engine::GameObject::Find("EndBattleResult");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetComponent<engine::Text>()->text(),
              enemyFallsFirst ? "Victory!" : "Defeat");
    engine::Application::Quit();
    engine::Application::Shutdown();
  }
}

// Parameter: the enemy's base falls (a win), else the player's.
class HomeEndTest : public HomeTest, public testing::WithParamInterface<bool> {};

TEST_P(HomeEndTest, TheEndWindowOpensOneAndAHalfGameSecondsAfterABaseFalls) {
  const bool enemyFalls = GetParam();
  StartBattle();
  Home& home = enemyFalls ? EnemyHome() : PlayerHome();
  home.TakeDamage(Health(home).Health());
  // 1.45 s is just short of the 1.5 s delay and 1.55 s just past it, so the two checks pin the
  // opening to a tenth of a second, for a win and a loss alike.
  RunGameSeconds(1.45f);
  EXPECT_FALSE(EndWindowShown());
  RunGameSeconds(0.1f);
  EXPECT_TRUE(EndWindowShown());
  EXPECT_EQ(Levels().WinsNumber(), enemyFalls ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothBases, HomeEndTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so each base gets one plain word.
                           return info.param ? "EnemyBase" : "PlayerBase";
                         });

// The shortest attack radius of any unit.
float ShortestReach() {
  // Starting from the largest float lets the first unit's radius replace it.
  float reach = std::numeric_limits<float>::max();
  for (const AgeData& age : CurrentConfig().core.AgeDatas)
    for (const UnitData& unit : age.unitDatas) reach = std::min(reach, unit.UnitStats.AttackRadius);
  return reach;
}

TEST_F(HomeTest, EveryAgesBaseStopsOnlyOpposingUnitsAndWithinTheirReach) {
  LaunchWith(SaveData{});
  const float reach = ShortestReach();
  const auto& sets = Levels().ageCollidersData;
  for (size_t age = 0; age < sets.size(); ++age) {
    for (size_t other = 0; other < sets.size(); ++other) {
      // Only the colliders of the age under test stay active, so no other age's shape can stop the
      // probe.
      sets[other].playerColliders->SetActive(other == age);
      sets[other].enemyColliders->SetActive(other == age);
    }
    for (const bool playerBase : {true, false}) {
      const Home& home = playerBase ? PlayerHome() : EnemyHome();
      const glm::vec3 origin = home.transform()->position();
      // Towards the battlefield, away from the base.
      const float out = playerBase ? 1.0f : -1.0f;
      for (const bool opposing : {true, false}) {
        SCOPED_TRACE(testing::Message() << "age " << age << (playerBase ? " player" : " enemy")
                                        << (opposing ? " base, opposing unit" : " base, own unit"));
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        // The probe starts 300 in front of the base and runs at it with 400 per second for 1.5 s.
        // Unhindered it covers 600 and ends about 300 behind the base, well past the -200 checked
        // below.
        probe->transform()->SetPosition(origin + glm::vec3(300 * out, 0, 0));
        auto* body = probe->AddComponent<engine::Rigidbody2D>();
        auto* circle = probe->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(kUnitFootprintRadius);
        // The argument tells whether the unit is the player's: own unit at the player's base or
        // opposing unit at the enemy's base gives true, the other two cases false.
        circle->SetLayer(UnitLayer(playerBase != opposing));
        body->SetVelocity({-400 * out, 0});
        RunGameSeconds(1.5f);
        // Multiplying by out mirrors the enemy's side, so a positive value means in front of the
        // base and a negative one behind it, for both bases.
        const float ahead = (probe->transform()->position().x - origin.x) * out;
        if (opposing) {
          EXPECT_GT(ahead, 0);
          // The limit is the shortest reach of all units, so even the unit with the smallest
          // radius can hit the base from where it is stopped.
          EXPECT_LE(ahead, reach);
        } else {
          EXPECT_LT(ahead, -200);
        }
        // The probe is removed so that it cannot stand in the way of the next one.
        engine::GameObject::Destroy(probe);
      }
    }
  }
}

TEST_F(HomeTest, TheDungeonGoesBackToTheMenuWhenThePlayersBaseFalls) {
  StartBattle(GameMode::Zombie);
  // Refs are used in place of plain references because the return to the menu destroys both
  // objects. A Ref then tests false, which is how the reload is recognised.
  const engine::Ref<Home> home = &PlayerHome();
  const engine::Ref<LevelManager> levels = &Levels();
  home->TakeDamage(Health(*home).Health());
  RunGameSeconds(1.45f);
  EXPECT_TRUE(home);
  RunGameSeconds(0.1f);
  // One more frame lets the scene change that is due by now take place.
  engine::Application::StepFrames(1);
  EXPECT_FALSE(home);
  EXPECT_FALSE(levels);
  // The old level manager is gone, so a non-null instance has to be the one of the newly loaded
  // scene.
  ASSERT_NE(LevelManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game

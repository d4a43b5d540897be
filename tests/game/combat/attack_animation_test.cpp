/*
 * Checks when the five kinds of attack report their hit, and what happens when the attacker or the
 * target goes away first. Most tests spawn a unit that can't attack by itself, call
 * PlayAttackAnimation with a counting callback and step time to either side of the expected
 * moment. The kinds differ on interruption: melee attacks drop the hit, while a thrown one
 * delivers it at once when its attacker is switched off. Units and targets meet through the two
 * lists in the units manager, so looped tests clear the lists they use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "game/combat/attack_animation_base.h"
#include "game/combat/health_controller.h"
#include "game/combat/huge_attack_animation.h"
#include "game/combat/melee_attack_animation.h"
#include "game/combat/range_attack_animation.h"
#include "game/combat/shoot_animation.h"
#include "game/combat/shoot_bullets_animation.h"
#include "game/combat/unit.h"
#include "game/combat/unit_fixture.h"

namespace game_test {
namespace {

using game::Unit;

class AttackAnimationTest : public UnitFixture {
 protected:
  // An attacker whose stats let only the test decide when it attacks: it stands still, sees
  // nothing in range, and winds up for windUp seconds.
  Unit* Attacker(const std::string& name, glm::vec2 position, float windUp = 0.3f) {
    // Works on a copy, so the unit's shared data keeps its own values for the other tests.
    game::UnitStats stats = Data(name).UnitStats;
    stats.MoveSpeed = 0;
    stats.AttackRadius = 0;
    stats.TimeBeforeAttack = windUp;
    Unit* unit = Spawn(name, true, position, &stats);
    // A brief run lets the new unit start up before a test uses its attack animation.
    Run(0.01f);
    return unit;
  }
  // Returns an empty name when the body has no Animator.
  static std::string AnimatorState(const Unit& unit) {
    const auto* animator = unit.body->gameObject()->GetComponent<engine::Animator>();
    return animator ? animator->currentState() : "";
  }
};

TEST_F(AttackAnimationTest, TwoCallsInOneFrameStartOneAttack) {
  for (const char* name : {"Clubman", "Brute", "Slinger", "Musketeer", "Machine Gunner"}) {
    SCOPED_TRACE(name);
    // Removes the previous pass's target, so that the new attacker can't pick it.
    units->enemyUnits().clear();
    units->playerUnits().clear();
    Target(false, {900, kLaneY});
    Unit* unit = Attacker(name, {700, kLaneY});
    int hits = 0;
    unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
    // The first attack is still under way, so this call is ignored and its callback is dropped;
    // otherwise hits would reach 2.
    unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
    Run(2);
    EXPECT_EQ(hits, 1);
    unit->gameObject()->SetActive(false);
  }
}

TEST_F(AttackAnimationTest, MeleeTargetDyingInTheWindUpTakesNoHitAndFreesTheNextAttack) {
  RecordingTarget* target = Target(false, {760, kLaneY});
  Unit* unit = Attacker("Clubman", {700, kLaneY}, 0.3f);
  int hits = 0;
  unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
  Run(0.2f);
  // Switched off at 0.2 s, before the strike due at 0.3 s. The next run ends at 0.5 s, well past
  // that moment.
  target->gameObject()->SetActive(false);
  Run(0.3f);
  EXPECT_EQ(hits, 0);
  EXPECT_NE(AnimatorState(*unit), "Attack");
  // Free again once the swing has come back: 0.3 + 0.15 + 0.4 s.
  auto* melee = static_cast<game::MeleeAttackAnimation*>(unit->attackAnim());
  // At 0.5 s the swing is still returning, so the attack slot stays taken. It is free at 0.85 s,
  // and the run below ends at 0.95 s.
  EXPECT_TRUE(melee->atkCor);
  Run(0.45f);
  EXPECT_FALSE(melee->atkCor);
}

TEST_F(AttackAnimationTest, MeleeAttackerDyingInTheWindUpDealsNoDamage) {
  for (const char* name : {"Clubman", "Brute"}) {
    SCOPED_TRACE(name);
    units->enemyUnits().clear();
    RecordingTarget* target = Target(false, {760, kLaneY});
    Unit* unit = Attacker(name, {700, kLaneY});
    int hits = 0;
    unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
    Run(0.2f);
    // Switching the attacker off at 0.2 s cancels the strike: neither the callback nor any damage
    // may follow.
    unit->gameObject()->SetActive(false);
    Run(1);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(target->hits.empty());
  }
}

TEST_F(AttackAnimationTest, MeleeHitGoesToTheTargetOfTheMomentOfTheStrike) {
  RecordingTarget* first = Target(false, {800, kLaneY});
  game::UnitStats stats = Data("Clubman").UnitStats;
  stats.MoveSpeed = 0;
  stats.TimeBeforeAttack = 0.3f;
  // The first target is exactly 100 away, at 800 against 700, so the unit starts attacking by
  // itself.
  stats.AttackRadius = 100;
  Unit* unit = Spawn("Clubman", true, {700, kLaneY}, &stats);
  Run(0.15f);
  ASSERT_TRUE(unit->canAttack());
  // A nearer opponent steps in during the wind-up; the first one stays.
  RecordingTarget* nearer = Target(false, {740, kLaneY});
  // Ends at about 0.55 s, after the 0.3 s wind-up. The target is chosen anew at the strike, so the
  // opponent 40 away takes the damage instead of the one 100 away.
  Run(0.4f);
  EXPECT_TRUE(first->hits.empty());
  ASSERT_EQ(nearer->hits.size(), 1u);
  EXPECT_FLOAT_EQ(nearer->hits[0], unit->attackDamage());
  EXPECT_EQ(AnimatorState(*unit), "Attack");
  // The tolerance covers the time that has run since the cooldown was set.
  EXPECT_NEAR(unit->attackTimer(), stats.AttackCooldown, 0.4f);
}

TEST_F(AttackAnimationTest, RangedUnitSwitchedOffBeforeArrivalDeliversItsHitAtOnce) {
  // With a wind-up of 0.5 s, 0.1 falls before the throw and 0.6 falls while the projectile is in
  // flight.
  for (float before : {0.1f, 0.6f}) {
    SCOPED_TRACE(before);
    units->enemyUnits().clear();
    Target(false, {1800, kLaneY});
    Unit* unit = Attacker("Slinger", {200, kLaneY}, 0.5f);
    int hits = 0;
    unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
    Run(before);
    EXPECT_EQ(hits, 0);
    unit->gameObject()->SetActive(false);
    // The hit arrives inside SetActive itself, with no frame stepped; the later run shows that it
    // isn't delivered a second time.
    EXPECT_EQ(hits, 1);
    Run(3);
    EXPECT_EQ(hits, 1);
  }
}

TEST_F(AttackAnimationTest, ShooterHitsAfterATenthOfASecondWhateverBecameOfTheTarget) {
  RecordingTarget* target = Target(false, {1000, kLaneY});
  Unit* unit = Attacker("Musketeer", {700, kLaneY});
  int hits = 0;
  unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
  target->gameObject()->SetActive(false);
  // The two runs end at 0.08 s and 0.14 s, on either side of the tenth of a second.
  Run(0.08f);
  EXPECT_EQ(hits, 0);
  Run(0.06f);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(static_cast<game::ShootAnimation*>(unit->attackAnim())->atkCor);
}

TEST_F(AttackAnimationTest, ProjectileToATargetThatDiedFliesOnAndDealsNothing) {
  for (const char* name : {"Slinger", "Machine Gunner"}) {
    SCOPED_TRACE(name);
    units->enemyUnits().clear();
    RecordingTarget* target = Target(false, {1300, kLaneY});
    Unit* unit = Attacker(name, {700, kLaneY}, 0.1f);
    int hits = 0;
    unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
    Run(0.2f);
    // By 0.2 s the 0.1 s wind-up is over and the shot is on its way across 600 units.
    target->gameObject()->SetActive(false);
    Run(3);
    EXPECT_EQ(hits, 0);
    // The shot has landed and the attack is over.
    unit->attackAnim()->PlayAttackAnimation([&hits] { ++hits; });
    target->gameObject()->SetActive(true);
    Run(3);
    // A single hit proves two things: the first shot never reported, and the second attack was
    // accepted because the first had finished.
    EXPECT_EQ(hits, 1);
    unit->gameObject()->SetActive(false);
  }
}

TEST_F(AttackAnimationTest, EachAttackTypeGetsItsKind) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, which also fixes the type
    // of their auto parameter.
    bool (*is)(const game::AttackAnimationBase*);
  };
  const Case cases[] = {
      {"Clubman", [](auto* a) { return !!dynamic_cast<const game::MeleeAttackAnimation*>(a); }},
      {"Brute", [](auto* a) { return !!dynamic_cast<const game::HugeAttackAnimation*>(a); }},
      {"Slinger", [](auto* a) { return !!dynamic_cast<const game::RangeAttackAnimation*>(a); }},
      {"Musketeer", [](auto* a) { return !!dynamic_cast<const game::ShootAnimation*>(a); }},
      {"Machine Gunner",
       [](auto* a) { return !!dynamic_cast<const game::ShootBulletsAnimation*>(a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unit* unit = Attacker(c.name, {700, kLaneY});
    ASSERT_NE(unit->attackAnim(), nullptr);
    EXPECT_TRUE(c.is(unit->attackAnim()));
    EXPECT_TRUE(unit->attackAnim()->weapon);
  }
}

}  // namespace
}  // namespace game_test

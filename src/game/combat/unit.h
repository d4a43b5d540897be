#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/combat/target_index.h"
#include "game/combat/unit_base.h"
#include "game/core/enums.h"
#include "game/core/unit_data.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CanvasGroup;
class Collider2D;
class Component;
class Image;
class Rigidbody2D;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

struct EnemyScale;

class AttackAnimationBase;
class HealthController;

// A picture the enemy look swaps besides bodyImage (the head, the health bar's fill). A zero size
// keeps the picture's box.
struct EnemyLookPart {
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> sprite;
  glm::vec2 size{0.0f};
  glm::vec2 pivot{0.5f};
};

// One fighter on the battlefield. The spawner sets the stats, the side and the death callback
// right after instantiating the template, before the unit starts. Every frame it looks for the
// nearest opponent, steers to its lane and then to the target, and attacks it on a cooldown
// through its attack kind.
class Unit final : public UnitBase {
 private:
  // What every frame's Update reads, declared first so that it sits in a few cache lines right
  // after the behaviour's own flags, ahead of the template's references.
  bool postBattle_ = false;
  bool canAttack_ = false;
  bool goToLane_ = true;
  bool playerUnit_ = false;
  bool dead_ = false;
  // The body was taken out of the simulation to stand: a standing unit's frame never looks at it.
  bool bodyStanding_ = false;
  // The facing last given to the body; none before the first move.
  std::optional<bool> mirrored_;
  // The animator's "move" as last set.
  std::optional<bool> moveParameter_;
  float attackTimer_ = 0;
  game::UnitStats unitStats_;
  engine::Ref<engine::Transform> targetTransform_;
  // The last search's pick and place: a unit standing at an opponent that stands too only looks
  // at who moved since.
  TargetIndex::Memory search_;
  engine::Ref<engine::Component> targetDamagable_;
  // The target targetDamagable_ was looked up on.
  const engine::Transform* damagableOf_ = nullptr;
  engine::Ref<engine::Rigidbody2D> rb_;
  engine::Ref<engine::Transform> lane_;
  engine::Ref<AttackAnimationBase> attackAnim_;
  engine::Ref<engine::Animator> moveAnim_;
  // Where the pictures stand off the unit (SetVisualOffset); read only at spawn.
  glm::vec2 visualOffset_{0.0f};

 public:
  static constexpr float kLaneArrivalDistance = 50;

  // Raised as an enemy unit that pays a reward dies (not in the zombie mode).
  static engine::Event<>& OnEnemyKilled() { return onEnemyKilled_; }

  const game::UnitStats& UnitStats() const { return unitStats_; }
  void SetUnitStats(const game::UnitStats& stats) { unitStats_ = stats; }
  IDamagable* TargetDamagable() const;
  engine::Transform* TargetTransform() const { return targetTransform_.Get(); }
  // True for the player's units, false for the enemy's.
  bool PlayerUnit() const { return playerUnit_; }
  void SetPlayerUnit(bool value) { playerUnit_ = value; }

  // Run when the unit dies through Die(); may be empty.
  std::function<void()> DieAction;

  // Set on the template.
  std::shared_ptr<engine::AudioClip> hitSound;
  std::shared_ptr<engine::AudioClip> takeDamageSound;
  engine::Ref<engine::AudioSource> audioSource;
  bool dieFx = false;
  std::shared_ptr<engine::Sprite> enemyVisualBody;
  engine::Ref<engine::Image> bodyImage;
  std::vector<EnemyLookPart> enemyLookParts;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::CanvasGroup> hitCanvasGroup;

  float attackDamage() const { return attackDamage_; }
  float maxHealth() const { return maxHealth_; }
  float health() const { return health_; }
  int dieReward() const { return dieReward_; }
  float attackTimer() const { return attackTimer_; }
  bool canAttack() const { return canAttack_; }
  bool postBattle() const { return postBattle_; }
  bool goToLane() const { return goToLane_; }
  engine::Transform* lane() const { return lane_.Get(); }
  HealthController* healthController() const { return healthController_.Get(); }
  AttackAnimationBase* attackAnim() const { return attackAnim_.Get(); }
  bool dead() const { return dead_; }

  void SearchTarget() override;
  void Move() override;
  void Attack() override;
  // A hit on a unit that has already died or vanished is ignored: it would pay a second time.
  void TakeDamage(float damage) override;
  void Die() override;
  // The death effects, then the unit vanishes; no coin, no quest step, the lists stay.
  void DieNoReward();
  // Runs on LevelManager::OnLevelComplete for every started unit, dead ones included.
  void PostBattleState(bool win);
  // Used by start-up only.
  void ResetStats();
  void ApplyStat(BonusType type, float value);
  void StopGoToLane() { goToLane_ = false; }
  // Moves the unit's pictures (body, health bar) by offset from where it stands, so units that
  // walk the same path can be counted; the unit itself, its collider and its aim stay put.
  void SetVisualOffset(glm::vec2 offset);
  // Called by the attack kinds at their own moments.
  void PlayAttackAnim();
  void PlayAttackSound();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyEnemyLook();
  void ApplyActiveBonuses();
  // An enemy's stats in a later timeline.
  void ApplyEnemyScale(const EnemyScale& scale);
  void PickLane();
  void Face(bool mirrored);
  // Walks along heading (unit length), or stands while it can attack.
  void Steer(glm::vec2 heading);
  void CheckRange();
  void SetMoveParameter(bool moving);
  void SpawnDeathEffects();
  void PayReward();
  void LeaveUnitLists();

  engine::Ref<HealthController> healthController_;
  float attackDamage_ = 0;
  float maxHealth_ = 0;
  float health_ = 0;
  int dieReward_ = 0;
  engine::Subscription levelComplete_;

  static inline engine::Event<> onEnemyKilled_;
};

}  // namespace game

/*
 * Runs a fighter's life from spawn to death. Start turns the assigned stats into the side's final
 * numbers and hands the health to the health controller, which tracks it from then on. Each frame
 * the target search comes first, since moving, facing and the range check read its pick, and the
 * range check decides whether an attack may start. Damage comes in through TakeDamage, and a
 * killing hit runs effects, reward, list removal and the death callback in that order. The end of
 * the battle halts the frame work and fells the losing side.
 */
#include "game/combat/unit.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/enemy_scale.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/battle/units_manager.h"
#include "game/combat/attack_animation_base.h"
#include "game/combat/coin_controller.h"
#include "game/combat/direction.h"
#include "game/combat/gui_particle_controller.h"
#include "game/combat/health_controller.h"
#include "game/combat/hit_flash.h"
#include "game/combat/physics_layers.h"
#include "game/combat/target_index.h"
#include "game/core/active_stats_changers.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/progression_query.h"
#include "game/core/templates.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// Flat health given to player units on top of their stats; it is added before the percentage
// bonuses, so those scale it too.
constexpr float kPlayerHealthBonus = 0.1f;
constexpr float kFlashAlpha = 0.5f;
const char* const kMoveParameter = "move";
const char* const kAttackState = "Attack";

const glm::quat kFacingRight = engine::Transform::EulerToQuat({0, 0, 0});
const glm::quat kFacingLeft = engine::Transform::EulerToQuat({0, 180, 0});

GameModeMainData* CurrentMode() {
  GameModesManager* modes = GameModesManager::Instance();
  return modes ? modes->CurrentGameMode() : nullptr;
}

// An effect template copied at the unit's place under parent; effects left unnamed are skipped.
engine::GameObject* SpawnAt(const std::string& name, engine::Transform* parent,
                            const engine::Transform* place) {
  return name.empty() ? nullptr : Templates::InstantiateAt(name, parent, place);
}

// The remaining entries keep their order, which the target index relies on to break ties and to
// recognise an unchanged list.
void Erase(std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* entry) {
  std::erase_if(list, [entry](const engine::Ref<engine::Transform>& t) { return t == entry; });
}

// The object's first IDamagable that is not on its way out.
engine::Component* FirstDamagable(const engine::GameObject* object) {
  // A component being destroyed is passed over, so a later one on the same object can still be
  // found.
  for (const auto& component : object->components())
    if (dynamic_cast<IDamagable*>(component.get()) && !component->IsDestroying())
      return component.get();
  return nullptr;
}

}  // namespace

// The cast goes sideways from the component to its damage interface; an empty reference gives
// null, so callers must check.
IDamagable* Unit::TargetDamagable() const {
  return dynamic_cast<IDamagable*>(targetDamagable_.Get());
}

void Unit::Awake() {
  rb_ = gameObject()->GetComponent<engine::Rigidbody2D>();
  attackAnim_ = gameObject()->GetComponent<AttackAnimationBase>();
  healthController_ = gameObject()->GetComponent<HealthController>();
  if (!body) return;
  moveAnim_ = body->gameObject()->GetComponent<engine::Animator>();
  // An animator on the body itself wins over one further down.
  if (!moveAnim_) moveAnim_ = body->gameObject()->GetComponentInChildren<engine::Animator>(true);
}

// Base stats are copied first, then adjusted by side, and only then passed on as health, so a
// change made after SetHealth would not reach the health controller. A player unit with 100
// maximum health and a 20 percent bonus ends at (100 + 0.1) * 1.2 = 120.12.
void Unit::Start() {
  if (!playerUnit_) ApplyEnemyLook();
  health_ = unitStats_.Health;
  attackDamage_ = unitStats_.AttackDamage;
  maxHealth_ = unitStats_.MaxHealth;
  dieReward_ = unitStats_.DieReward;
  if (playerUnit_) {
    ResetStats();
    ApplyActiveBonuses();
  } else {
    ApplyEnemyScale(CurrentEnemyScale());
  }
  if (healthController_) healthController_->SetHealth(maxHealth_, health_);
  PickLane();
  if (hitCanvasGroup) hitCanvasGroup->SetAlpha(0);
  levelComplete_ = LevelEvents::BattleEnded().Subscribe([this](bool win) { PostBattleState(win); });
  // The side is known only now; until then the collider met everything for at most a frame.
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>())
    collider->SetLayer(UnitLayer(playerUnit_));
}

void Unit::ApplyEnemyLook() {
  engine::Image* image = bodyImage.Get();
  if (!image && body) image = body->gameObject()->GetComponent<engine::Image>();
  if (image && enemyVisualBody) image->SetSprite(enemyVisualBody);
  for (const EnemyLookPart& part : enemyLookParts) {
    if (!part.image || !part.sprite) continue;
    part.image->SetSprite(part.sprite);
    auto* rect = dynamic_cast<engine::RectTransform*>(part.image->transform());
    // The pivot is changed only along with the size; a part with zero size keeps both.
    if (rect && part.size != glm::vec2(0.0f)) {
      rect->SetSizeDelta(part.size);
      rect->SetPivot(part.pivot);
    }
  }
}

// Current and maximum health grow by the same factor, so their ratio holds: 50 of 100 at a scale
// of 1.5 becomes 75 of 150.
void Unit::ApplyEnemyScale(const EnemyScale& scale) {
  health_ *= scale.health;
  maxHealth_ *= scale.health;
  attackDamage_ *= scale.damage;
  dieReward_ = ScaleCoins(static_cast<float>(dieReward_), scale.coins);
}

void Unit::ApplyActiveBonuses() {
  for (const ActiveStatsChangers& entry : ProgressionQuery::UnitBonuses())
    ApplyStat(entry.BonusType, entry.BonusValue);
}

void Unit::PickLane() {
  const std::vector<engine::Ref<engine::Transform>>& lanes = level::Lanes();
  // With no lanes lane_ stays empty, and Move then heads straight for the target.
  if (lanes.empty()) return;
  const int count = static_cast<int>(lanes.size());
  lane_ = lanes[static_cast<size_t>(engine::Random::Range(0, count))];
}

void Unit::ResetStats() {
  attackDamage_ = unitStats_.AttackDamage;
  maxHealth_ = unitStats_.MaxHealth + kPlayerHealthBonus;
  health_ = unitStats_.Health + kPlayerHealthBonus;
  dieReward_ = unitStats_.DieReward;
}

void Unit::ApplyStat(BonusType type, float value) {
  const float p = value / 100;
  if (type == BonusType::UnitDamage) {
    attackDamage_ *= 1 + p;
  } else if (type == BonusType::UnitHealth) {
    // Both values rise by the same amount, not the same factor: 50 of 100 with a value of 20
    // becomes 70 of 120.
    const float d = maxHealth_ * p;
    maxHealth_ += d;
    health_ += d;
  }
}

void Unit::Update() {
  if (postBattle_) return;
  SearchTarget();
  Move();
  // The timer also runs down out of range and may go below zero, so a unit arriving after its
  // cooldown attacks in the same frame.
  attackTimer_ -= engine::Time::deltaTime();
  if (attackTimer_ <= 0 && canAttack_) Attack();
}

void Unit::SearchTarget() {
  UnitsManager* units = UnitsManager::Instance();
  if (!units) return;
  const auto& opponents = playerUnit_ ? units->enemyUnits() : units->playerUnits();
  engine::Transform* target = targetTransform_.Get();
  // The last pick is usually still the nearest or close to it, which narrows the search; and
  // then the reference to it is kept as it is.
  if (!opponents.empty()) {
    engine::Transform* nearest =
        TargetIndex::GetNearestObject(opponents, transform(), target, &search_);
    // With no opponents listed this is skipped and the earlier target, if it still exists, is
    // kept.
    if (nearest != target) targetTransform_ = target = nearest;
  }
  if (!target) return;
  // Components are only appended and a destroying one never recovers, so a kept pick that is
  // still whole is what a fresh look would find. damagableOf_ is only compared: a freed target
  // frees its components too, so a new object at its address never passes.
  if (damagableOf_ == target && targetDamagable_.Live()) return;
  damagableOf_ = target;
  targetDamagable_ = FirstDamagable(target->gameObject());
}

void Unit::Move() {
  if (postBattle_ || !targetTransform_) return;
  const glm::vec3 own = transform()->position();
  // Only the height counts as arrival, not x. Nothing sets goToLane_ again, so the lane is walked
  // to at most once.
  if (!lane_ || std::abs(lane_->position().y - own.y) <= kLaneArrivalDistance) goToLane_ = false;
  // If goToLane_ is still true here, lane_ is set, because the line above clears the flag
  // otherwise.
  const glm::vec3 goal = goToLane_ ? lane_->position() : targetTransform_->position();
  const glm::vec3 d = DirectionTo(own, goal);
  const glm::vec2 m = Normalized2D({goal.x - d.x - own.x, goal.y - d.y - own.y});
  Face(d.x < 0);
  // Steering comes before the range check, so it acts on the previous frame's canAttack_: the body
  // stops or sets off one frame after the range changes.
  Steer(m);
  CheckRange();
}

void Unit::Steer(glm::vec2 heading) {
  if (canAttack_ && bodyStanding_) return;
  engine::Rigidbody2D* rb = rb_.Get();
  if (!rb) return;
  // Remembered so that the stop below runs once per halt, while a walking unit gets a new velocity
  // every frame.
  bodyStanding_ = canAttack_;
  if (!canAttack_) {
    rb->SetSimulated(true);
    rb->SetVelocity(heading * unitStats_.MoveSpeed);
    return;
  }
  // Standing, it can run into nothing: out of the simulation its body leaves the broadphase,
  // where the crowd passing by would pair with it, and keeps still without being told again.
  rb->SetVelocity(glm::vec2(0.0f));
  rb->SetSimulated(false);
}

void Unit::SetVisualOffset(glm::vec2 offset) {
  // Only the difference to the last offset is applied, so calls do not add up: (5, 0) followed by
  // (8, 0) shifts the children by 5 and then by 3.
  const glm::vec3 shift(offset - visualOffset_, 0.0f);
  visualOffset_ = offset;
  for (const auto& child : gameObject()->children()) {
    engine::Transform* t = child->transform();
    t->SetLocalPosition(t->localPosition() + shift);
  }
}

void Unit::Face(bool mirrored) {
  // Only on a change: nothing else turns them, and a turned body rebuilds every part's matrix.
  if (mirrored_ == mirrored) return;
  mirrored_ = mirrored;
  const glm::quat& facing = mirrored ? kFacingLeft : kFacingRight;
  if (body) body->SetRotation(facing);
}

// Needs a target, which Move has checked. Distance is measured in x and y only, unlike the 3D
// search, and a target exactly at the radius is in range.
void Unit::CheckRange() {
  const glm::vec2 own(transform()->position());
  const glm::vec2 target(targetTransform_->position());
  if (glm::distance(own, target) <= unitStats_.AttackRadius) {
    canAttack_ = true;
    // Meeting an opponent on the way ends the lane walk for good; if it moves off, the unit
    // follows it directly.
    goToLane_ = false;
    SetMoveParameter(false);
  } else {
    canAttack_ = false;
    SetMoveParameter(true);
  }
}

void Unit::SetMoveParameter(bool moving) {
  // Only on a change: the parameter is looked up by name, and nothing else sets it.
  if (moveParameter_ == moving) return;
  moveParameter_ = moving;
  if (moveAnim_) moveAnim_->SetBool(kMoveParameter, moving);
}

void Unit::Attack() {
  // Called every frame from the end of the cooldown until the hit lands; the hit is only built
  // when an attack can start.
  if (!attackAnim_ || attackAnim_->atkCor) return;
  // The callback holds a reference instead of a bare pointer, as the unit may be gone when the hit
  // lands.
  attackAnim_->PlayAttackAnimation([self = engine::Ref<Unit>(this)] {
    Unit* unit = self.Get();
    if (!unit) return;
    // Target and damage are read when the hit lands, so it strikes whoever is the target then, not
    // at the start of the animation.
    if (IDamagable* target = unit->TargetDamagable()) target->TakeDamage(unit->attackDamage_);
    // The cooldown counts from the hit, and starts even if there was nobody left to damage.
    unit->attackTimer_ = unit->unitStats_.AttackCooldown;
  });
}

void Unit::TakeDamage(float damage) {
  if (dead_ || !healthController_) return;
  healthController_->TakeDamage(damage);
  // The killing hit sounds too; only the flash is kept for survivors.
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(takeDamageSound, audioSource);
  if (healthController_->Health() <= 0) {
    Die();
    return;
  }
  PlayHitFlash(hitCanvasGroup.Get(), kFlashAlpha);
}

void Unit::Die() {
  // Set before anything else, so a hit arriving during the steps below is ignored by TakeDamage.
  dead_ = true;
  SpawnDeathEffects();
  if (!playerUnit_ && CurrentModeType() != GameMode::Zombie) PayReward();
  // Done ahead of DieAction, so the callback already sees the lists without this unit.
  LeaveUnitLists();
  if (DieAction) DieAction();
  gameObject()->SetActive(false);
}

void Unit::DieNoReward() {
  dead_ = true;
  SpawnDeathEffects();
  gameObject()->SetActive(false);
}

void Unit::SpawnDeathEffects() {
  const CoreScriptable* core = CurrentCore();
  if (!dieFx || !core) return;
  if (engine::GameObject* blood =
          SpawnAt(core->BloodUIParticle, transform()->parent(), transform()))
    if (auto* burst = blood->GetComponent<GUIParticleController>()) burst->Play(true);
  const GameModeMainData* mode = CurrentMode();
  if (mode && mode->LevelData.DiePlacesParent)
    SpawnAt(core->DiePlaceFX, mode->LevelData.DiePlacesParent.Get(), transform());
}

void Unit::PayReward() {
  const CoreScriptable* core = CurrentCore();
  if (engine::GameObject* coin =
          core ? SpawnAt(core->coinRewardRef, transform()->parent(), transform()) : nullptr) {
    if (auto* controller = coin->GetComponent<CoinController>()) {
      // The amount is copied into the callback, so paying out does not depend on the unit still
      // existing.
      controller->PlayAnimation([reward = dieReward_] {
        if (CurrencyManager* currency = CurrencyManager::Instance())
          currency->AddInBattleCoins(reward);
      });
    }
  }
  // Raised even when no coin could be created.
  onEnemyKilled_.Invoke();
}

void Unit::LeaveUnitLists() {
  UnitsManager* units = UnitsManager::Instance();
  if (!units) return;
  // Both lists are searched; the one without this unit is left as it was.
  Erase(units->playerUnits(), transform());
  Erase(units->enemyUnits(), transform());
}

void Unit::PostBattleState(bool win) {
  postBattle_ = true;
  // Update does nothing from now on, so without this a walking body would keep its last velocity.
  if (rb_) rb_->SetVelocity(glm::vec2(0.0f));
  if ((win && !playerUnit_) || (!win && playerUnit_)) DieNoReward();
}

void Unit::PlayAttackAnim() {
  if (moveAnim_) moveAnim_->Play(kAttackState);
}

void Unit::PlayAttackSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(hitSound, audioSource);
}

}  // namespace game

/*
 * Runs a base through its battle: it takes its health from the player's progress or the enemy's
 * age, loses it to hits, and falls once. A fall is announced through BattleOutcome at once, then
 * the layers shake and flatten, and only after that does DeathRoutine close the battle. The dead_
 * flag and level::BattleOver together decide whether a hit or a fall still counts. Hits on the
 * enemy's base also drop coins.
 */
#include "game/combat/home.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/automation/dump_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/battle/enemy_scale.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/combat/battle_outcome.h"
#include "game/combat/coin_controller.h"
#include "game/combat/health_controller.h"
#include "game/combat/hit_flash.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/enums.h"
#include "game/core/game_manager.h"
#include "game/core/progression_query.h"
#include "game/core/templates.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

constexpr float kFlashAlpha = 0.4f;

constexpr float kShakeDuration = 1;
constexpr float kShakeStrength = 20;
constexpr int kShakeVibrato = 3;
constexpr float kShakeRandomness = 20;
constexpr float kSquashDuration = 1;
// Squashed flat, at full width.
const glm::vec3 kSquashedScale{1, 0, 0};
constexpr float kDelayBeforeEnd = 0.5f;

// Each point of damage on the enemy's base pays this many coins per age, counting from 1.
constexpr int kCoinsPerDamagePerAge = 3;

// The age index counts from 0: 10 damage at index 2 gives 10 * (3 * 2 + 3) = 90 coins before the
// enemy scale's coin factor is applied.
int HitReward(float damage) {
  const int age = level::PlayerAgeIndex();
  const float reward =
      damage * static_cast<float>(kCoinsPerDamagePerAge * age + kCoinsPerDamagePerAge);
  return ScaleCoins(reward, CurrentEnemyScale().coins);
}

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
               const engine::Ref<engine::AudioSource>& source) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(clip, source);
}

nlohmann::ordered_json DumpHome(const Home* home) {
  if (!home) return nullptr;
  const HealthController* health = home->healthController.Get();
  return {{"health", health ? health->Health() : 0.0f},
          {"maxHealth", health ? health->MaxHealth() : 0.0f},
          {"dead", home->dead()}};
}

// The bases of the current game mode; the zombie dungeon has no enemy base.
nlohmann::ordered_json DumpBases() {
  GameModesManager* modes = GameModesManager::Instance();
  const GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  if (!mode) return nullptr;
  return {{"player", DumpHome(mode->LevelData.PlayerHome.Get())},
          {"enemy", DumpHome(mode->LevelData.EnemyHome.Get())}};
}

}  // namespace

void Home::Awake() {
  // Every base registers the same member, so whichever registration stands reports both bases.
  dump_ = engine::DumpRegistry::Add("bases", DumpBases);
}

void Home::Start() {
  healthController = GetComponent<HealthController>();
  // Only the player's base depends on the player's progress; a change of location makes both bases
  // read their health again.
  if (playerUnit)
    hpChanged_ = ProgressionQuery::BaseHealthChanged().Subscribe([this] { UpdateHealth(); });
  changeAge_ = LevelEvents::LocationChanged().Subscribe([this] { UpdateHealth(); });
  UpdateHealth();
  if (hitCanvasGroup) hitCanvasGroup->SetAlpha(0);
}

// Sets the maximum and the current health to the same figure, so every call also refills the base.
void Home::UpdateHealth() {
  if (!healthController) return;
  float health = 0;
  if (playerUnit) {
    health = ProgressionQuery::BaseHealth();
  } else if (const AgeData* enemy = level::EnemyAge()) {
    // Without an enemy age this is skipped and the enemy's base gets a health of 0.
    health = enemy->enemyHealth * CurrentEnemyScale().health;
  }
  healthController->SetHealth(health, health);
}

void Home::TakeDamage(float damage) {
  // Comes before the checks below, so the coin does not depend on whether the hit still takes
  // health.
  if (!playerUnit) DropCoin(damage);
  if (!healthController || EndedElsewhere()) return;
  healthController->TakeDamage(damage);
  PlaySound(hitSound, audioSource);
  // The controller only stores health, so the base has to look for its own end after each hit. The
  // flash is left to hits it survives.
  if (healthController->Health() <= 0) {
    Die();
    return;
  }
  PlayHitFlash(hitCanvasGroup.Get(), kFlashAlpha);
}

void Home::DropCoin(float damage) {
  const CoreScriptable* core = CurrentCore();
  if (!core) return;
  // The coin is created under the base's parent, beside the base and not inside it.
  engine::GameObject* coin =
      Templates::InstantiateAt(core->coinRewardRef, transform()->parent(), transform());
  if (!coin) return;
  if (auto* controller = coin->GetComponent<CoinController>()) {
    // The age is read on arrival: an evolution while the coin flies pays at the new rate.
    controller->PlayAnimation([damage] {
      if (CurrencyManager* currency = CurrencyManager::Instance())
        currency->AddInBattleCoins(HitReward(damage));
    });
  }
}

// True when the battle has ended but not by this base's fall; such a base loses no more health and
// cannot fall.
bool Home::EndedElsewhere() const {
  return !dead_ && level::BattleOver();
}

void Home::Die() {
  if (dead_ || EndedElsewhere()) return;
  // Must be set before BaseFell is raised: once the battle counts as over, only this flag tells
  // the fallen base from one that outlasted it. It also stops a second fall from further hits.
  dead_ = true;
  BattleOutcome::BaseFell().Invoke(playerUnit);
  PlaySound(dieSound, audioSource);
  for (const auto& smoke : smokeFx)
    if (smoke) smoke->Play();
  if (debrisFx) debrisFx->Play();
  RaiseRubble();
  ShakeAndSquash();
}

void Home::RaiseRubble() {
  if (!rubble) return;
  rubble->gameObject()->SetActive(true);
  // Starts flat at full width and grows upwards over the same second in which the layers flatten,
  // so the ruin replaces the building.
  rubble->SetLocalScale({1, 0, 1});
  engine::Tweens::Scale(rubble.Get(), glm::vec3(1), kSquashDuration).SetEase(engine::Ease::OutQuad);
}

void Home::ShakeAndSquash() {
  // Only the first two layers are animated; further entries in homeParts stay as they are.
  for (size_t i = 0; i < 2 && i < homeParts.size(); ++i) {
    engine::Transform* part = homeParts[i].Get();
    if (!part) continue;
    engine::Tweens::ShakeRotation(part, kShakeStrength, kShakeDuration, kShakeVibrato,
                                  kShakeRandomness, false);
    engine::Tween squash =
        engine::Tweens::Scale(part, kSquashedScale, kSquashDuration).SetEase(engine::Ease::Linear);
    // Only the second layer's tween starts the ending, so it runs once and not once per layer.
    if (i == 1) squash.OnComplete([this] { StartRoutine(DeathRoutine()); });
  }
  // Without a second layer there is no squash to wait for.
  if (homeParts.size() < 2 || !homeParts[1]) StartRoutine(DeathRoutine());
}

// With a second layer this starts when the one-second squash ends, so the end is announced about
// 1.5 s after the fall; without one, about 0.5 s after it.
engine::Routine Home::DeathRoutine() {
  for (const auto& smoke : smokeFx)
    if (smoke) smoke->Stop();
  co_await engine::Wait(kDelayBeforeEnd);
  // A fall in the zombie mode reloads the scene and does not raise EndPlayed.
  if (CurrentModeType() == GameMode::Zombie) {
    if (GameManager* game = GameManager::Instance()) game->ReloadScene();
  } else {
    BattleOutcome::EndPlayed().Invoke();
  }
}

void Home::OnDestroy() {
  // The shake and squash run on the layers, not on the base's own transform, so each target has to
  // be finished separately.
  for (size_t i = 0; i < 2 && i < homeParts.size(); ++i)
    if (homeParts[i]) engine::TweenManager::Complete(homeParts[i].Get(), false);
  engine::TweenManager::Complete(transform(), false);
  if (rubble) engine::TweenManager::Complete(rubble.Get(), false);
  // Both handlers capture this base, so they must be disconnected before it is gone.
  hpChanged_.Reset();
  changeAge_.Reset();
}

}  // namespace game

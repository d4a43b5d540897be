/*
 * Draws a health controller's figures as a bar and lets the share before each hit drain away
 * behind the fill. Two subscriptions feed it: health changes redraw the figures, hits start the
 * trail. The first is renewed on every enable, the second only by Init, at start or at battle
 * start.
 */
#include "game/combat/health_bar_view.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/battle/level_flow.h"
#include "game/combat/health_controller.h"
#include "game/core/helper.h"

namespace game {

namespace {

constexpr float kTrailDuration = 0.3f;

// A controller whose health was never set has no maximum: it shows as empty.
float Fraction(float health, float maxHealth) {
  // For example, 30 of 120 gives 0.25.
  return maxHealth > 0 ? health * (1 / maxHealth) : 0.0f;
}

}  // namespace

void HealthBarView::Start() {
  SetSliderActive(ShowFullHealth);
  WatchHealth();
  if (!InitOnBattleStart) {
    Init();
    return;
  }
  battleStart_ = LevelEvents::BattleStarted().Subscribe([this] { Init(); });
}

void HealthBarView::OnEnable() {
  // Before the first start the slider is not set up yet; Start watches then.
  if (started()) WatchHealth();
}

void HealthBarView::WatchHealth() {
  // Redraws before subscribing, to catch up on changes made while the bar was disabled.
  UpdateHealthView();
  if (healthController)
    healthChanged_ = healthController->OnHealthChanged().Subscribe([this] { UpdateHealthView(); });
}

void HealthBarView::Init() {
  UpdateHealthView();
  if (healthController) {
    takeDamage_ = healthController->OnTakeDamage().Subscribe(
        [this](float damage, float healthBefore) { TakeDamageAnimate(damage, healthBefore); });
  }
}

void HealthBarView::OnDisable() {
  takeDamage_.Reset();
  healthChanged_.Reset();
}

void HealthBarView::UpdateHealthView() {
  if (!healthController) return;
  const float health = healthController->Health();
  const float maxHealth = healthController->MaxHealth();
  // Set again with the same figures, the pictures stay as they are.
  if (health == shownHealth_ && maxHealth == shownMaxHealth_) return;
  shownHealth_ = health;
  shownMaxHealth_ = maxHealth;
  // The first lost health brings up a bar that was hidden at full health.
  if (maxHealth > health) SetSliderActive(true);
  // An empty bar is hidden, and its number and fill keep their last figures.
  if (health <= 0) {
    SetSliderActive(false);
    return;
  }
  if (healthTxt) healthTxt->SetText(Helper::FormatNumber(health));
  if (fillImage) fillImage->SetFillAmount(Fraction(health, maxHealth));
}

void HealthBarView::TakeDamageAnimate(float /*damage*/, float healthBefore) {
  if (!animationImage || !healthController) return;
  // An earlier trail still running would go on writing the same fill amount, so it is finished
  // first.
  engine::TweenManager::Complete(animationImage.Get(), true);
  // A hit at 80 of 100 starts the trail at 0.8; the part above the new health shows until it
  // drains past the fill.
  animationImage->SetFillAmount(Fraction(healthBefore, healthController->MaxHealth()));
  engine::DOFillAmount(animationImage.Get(), 0, kTrailDuration).SetEase(engine::Ease::InCubic);
}

void HealthBarView::SetSliderActive(bool active) {
  if (slider && slider->activeSelf() != active) slider->SetActive(active);
}

}  // namespace game

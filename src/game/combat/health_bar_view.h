#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class HealthController;

// The health bar of a base or a unit: a fill for the current health and, behind it, a trailing
// fill that shows the health lost by the latest hit and drains away. The figures follow the health
// as it changes while the bar is enabled, and catch up when it is enabled again.
class HealthBarView : public engine::Behaviour {
 public:
  engine::Ref<HealthController> healthController;
  // Show the bar while the health is still full.
  bool ShowFullHealth = false;
  // The bar's root, shown and hidden; a child of this object, so hiding it keeps the view running.
  engine::Ref<engine::GameObject> slider;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Image> animationImage;
  // The mark of the bar's side beside it; a unit's template swaps it for an enemy.
  engine::Ref<engine::Image> sideMarkImage;
  // Optional: the health as a number.
  engine::Ref<engine::Text> healthTxt;
  // Connect at LevelManager::OnBattleStart instead of at start: a bar whose object is switched
  // off and on before the battle (a base's battlefield) would otherwise lose its connection.
  bool InitOnBattleStart = false;

  void Init();
  // Subscribed to HealthController::OnTakeDamage by Init.
  void TakeDamageAnimate(float damage, float healthBefore);

 protected:
  void Start() override;
  void OnEnable() override;
  // Disconnects the trail from the hits; nothing connects it again when the bar comes back.
  void OnDisable() override;

 private:
  // Shows the figures as they are and follows their changes.
  void WatchHealth();
  void UpdateHealthView();
  void SetSliderActive(bool active);

  engine::Subscription battleStart_;
  engine::Subscription takeDamage_;
  engine::Subscription healthChanged_;
  // The figures the bar shows; NaN until the first look, so that one always draws.
  float shownHealth_ = std::numeric_limits<float>::quiet_NaN();
  float shownMaxHealth_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

// A coin that pops out where an enemy died or the enemy's base was hit, bounces, flies into the
// coin counter (CurrencyManager::coinsPoint) and only then pays.
class CoinController : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Seconds of the pop-in fade and growth.
  float fadeAnimDuration = 0.25f;
  // Seconds of the bounce.
  float fadeMoveAnimDuration = 0.6f;
  // Seconds of the flight to the counter.
  float moveAnimDuration = 0.5f;

  // Called right after instantiation. action (may be empty) runs when the coin reaches the
  // counter, about fadeMoveAnimDuration + 1 + moveAnimDuration seconds later; the coin then
  // destroys itself.
  void PlayAnimation(std::function<void()> action);

 protected:
  // A coin destroyed on its way (scene unload) jumps its tweens to their ends and never pays.
  void OnDestroy() override;

 private:
  void FlyToCounter(std::function<void()> action);
};

}  // namespace game

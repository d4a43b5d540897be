/*
 * Moves a coin through two chained tweens: a bounce to a scattered landing point, then a delayed
 * flight to the counter. PlayAnimation hands the payment action to FlyToCounter, which runs it on
 * arrival and then destroys the coin. Each stage starts from the previous one's completion
 * callback.
 */
#include "game/combat/coin_controller.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/currency_manager.h"
#include "game/core/helper.h"

namespace game {

namespace {

constexpr float kDropHeight = 200;
constexpr float kScatter = 50;
constexpr float kJumpPower = 60;
constexpr float kDelayBeforeFlight = 1;

}  // namespace

void CoinController::PlayAnimation(std::function<void()> action) {
  engine::Transform* self = transform();
  const glm::vec3 start = self->localPosition();
  const float sign = static_cast<float>(Helper::RandSign());
  const glm::vec3 scatter = engine::Random::OnUnitSphere();

  self->SetLocalScale(glm::vec3(0));
  if (canvasGroup) engine::DOFade(canvasGroup.Get(), 1, fadeAnimDuration);
  engine::Tweens::Scale(self, glm::vec3(1), fadeAnimDuration);

  // The jump tween moves the world position; the landing point is local to the coin's parent.
  const glm::vec3 landing = start + glm::vec3(0, kDropHeight * sign, 0) + kScatter * scatter;
  const engine::Transform* parent = self->parent();
  const glm::vec3 worldLanding = parent ? parent->TransformPoint(landing) : landing;
  engine::Tweens::Jump(self, worldLanding, kJumpPower, 1, fadeMoveAnimDuration)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete(
          [this, action = std::move(action)]() mutable { FlyToCounter(std::move(action)); });
}

void CoinController::FlyToCounter(std::function<void()> action) {
  engine::Transform* self = transform();
  if (const CurrencyManager* currency = CurrencyManager::Instance();
      currency && currency->coinsPoint)
    self->SetParent(currency->coinsPoint.Get(), true);
  engine::Tweens::LocalMove(self, glm::vec3(0), moveAnimDuration)
      .SetDelay(kDelayBeforeFlight)
      .SetEase(engine::Ease::Flash)
      .OnComplete([this, action = std::move(action)] {
        if (action) action();
        engine::GameObject::Destroy(gameObject());
      });
}

void CoinController::OnDestroy() {
  // The fade belongs to the canvas group and the other tweens to the transform, so both need
  // ending. Passing false leaves out the completion callbacks, which would use this coin.
  if (canvasGroup) engine::TweenManager::Complete(canvasGroup.Get(), false);
  engine::TweenManager::Complete(transform(), false);
}

}  // namespace game

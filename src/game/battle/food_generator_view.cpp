#include "game/battle/food_generator_view.h"

#include <cmath>
#include <string>

#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/battle/food_generator.h"

namespace game {

void FoodGeneratorView::Start() {
  ShowFood();
  if (!foodGenerator || !fillImage) return;
  const float duration = foodGenerator->FoodProccesDuration();
  // Without production the bar has nothing to show; an endless loop of infinite length would
  // stall at its start anyway.
  if (!std::isfinite(duration)) return;
  fillLoop_ = engine::DOFillAmount(fillImage.Get(), 1.0f, duration);
  fillLoop_.SetEase(engine::Ease::Linear).SetLoops(-1).OnUpdate([this] { ShowFood(); });
}

void FoodGeneratorView::ShowFood() {
  if (foodCount && foodGenerator) foodCount->SetText(std::to_string(foodGenerator->FoodCount()));
}

}  // namespace game

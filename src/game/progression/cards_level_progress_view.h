#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The cards level and the draws toward the next one. Redraws when it starts and whenever the
// bonuses are recalculated, so after a purchase it moves when the reveal window closes.
class CardsLevelProgressView : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> lvlProgressFillImg;
  engine::Ref<engine::Text> lvlProgressTxt;
  engine::Ref<engine::Text> lvlCounterTxt;

  void Redraw();

 protected:
  void Start() override;

 private:
  engine::Subscription boostChanged_;
};

}  // namespace game

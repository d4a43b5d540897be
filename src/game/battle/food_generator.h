#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace game {

// A battlefield's food: it grows every frame at the food upgrade's rate in scaled time, so it
// stops while the game is paused, and is charged when a unit is spawned. It produces whenever
// its object is active.
class FoodGenerator : public engine::Behaviour {
 public:
  // Raised by every generator as it is charged, with the food spent.
  static engine::Event<float>& OnFoodSpent() { return onFoodSpent_; }

  // The food held; the scene sets its initial value.
  float foodCount = 0;

  // foodCount rounded down.
  int FoodCount() const;
  // The food upgrade's production rate; 0 without upgrades.
  static float FoodPerSecond();
  // Seconds needed to produce one food; infinite while nothing is produced.
  float FoodProccesDuration() const;

  // Raises OnFoodSpent with count.
  void ReduceFood(float count);
  void IncreaseFood(float count);

 protected:
  void Update() override;

 private:
  static inline engine::Event<float> onFoodSpent_;
};

}  // namespace game

#include "game/battle/food_generator.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "game/core/enums.h"
#include "game/core/progression_query.h"

namespace game {

float FoodGenerator::FoodPerSecond() {
  return ProgressionQuery::FoodPerSecond();
}

int FoodGenerator::FoodCount() const {
  return static_cast<int>(std::floor(foodCount));
}

float FoodGenerator::FoodProccesDuration() const {
  const float rate = FoodPerSecond();
  // A zero rate would divide by zero: no food is ever produced, so one food takes forever.
  return rate > 0 ? 1.0f / rate : std::numeric_limits<float>::infinity();
}

void FoodGenerator::ReduceFood(float count) {
  foodCount -= count;
  onFoodSpent_.Invoke(count);
}

void FoodGenerator::IncreaseFood(float count) {
  foodCount += count;
}

void FoodGenerator::Update() {
  foodCount += FoodPerSecond() * engine::Time::deltaTime();
}

}  // namespace game

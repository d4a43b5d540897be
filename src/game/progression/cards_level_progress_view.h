#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct BonusCardData;
struct CardsLevelData;

// The cards level and the draws toward the next one. Redraws when it starts and whenever the
// bonuses are recalculated, so after a purchase it moves when the reveal window closes.
class CardsLevelProgressView : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> lvlProgressFillImg;
  engine::Ref<engine::Text> lvlProgressTxt;
  engine::Ref<engine::Text> lvlCounterTxt;
  // What the next cards level brings: more cards, a rarity that could not drop before, or better
  // odds.
  engine::Ref<engine::Text> lvlNextTxt;

  void Redraw();
  // The line for lvlNextTxt from the current level to the next; at the last level, none.
  static std::string NextLevelText(const CardsLevelData& current, const CardsLevelData* next,
                                   const std::vector<BonusCardData>& catalogue);

 protected:
  void Start() override;

 private:
  engine::Subscription boostChanged_;
};

}  // namespace game

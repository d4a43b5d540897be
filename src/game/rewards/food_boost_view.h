#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The battle's food-for-an-ad offer, shown only while the ad rules offer it. Refreshes itself
// every frame and keeps no state of its own.
class FoodBoostView : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> actionBtn;
  // The whole offer; this view's own object stays active to keep watching.
  engine::Ref<engine::GameObject> mainPart;
  // The food offered.
  engine::Ref<engine::Text> rewardTxt;

 protected:
  void Update() override;
};

}  // namespace game

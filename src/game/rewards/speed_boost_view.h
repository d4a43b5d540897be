#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The battle's speed-boost indicator. The boost never ends, so the indicator only states it and
// takes no press; it shows from the second battle on while an ad is loaded. Refreshes itself
// every frame.
class SpeedBoostView : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> actionBtn;
  // The whole indicator; this view's own object stays active to keep watching.
  engine::Ref<engine::GameObject> mainPart;
  engine::Ref<engine::GameObject> timerPart;
  engine::Ref<engine::Text> timerTxt;
  // The battle speed the boost gives, beside "Permanent".
  engine::Ref<engine::Text> rateTxt;

  // "×1.5": the battle's time scale.
  static std::string RateText();

 protected:
  void Update() override;
};

}  // namespace game

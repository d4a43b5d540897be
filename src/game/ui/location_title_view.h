#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace game {

// The name of the location chosen for the next battle, kept up to date as the player browses.
class LocationTitleView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleLabel;

  void UpdateDisplay();

 protected:
  void Start() override;

 private:
  engine::Subscription onChangeAge_;
};

}  // namespace game

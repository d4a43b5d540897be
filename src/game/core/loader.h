#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// The bootstrap scene's one script: opens the scene "Game".
class Loader : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace game

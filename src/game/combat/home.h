#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// A base at one end of the battlefield. It stands in its side's unit list from the start of a
// battle, so the opposing units target it; its health and destruction are not built yet.
class Home : public engine::Behaviour {
 public:
  // True for the player's base, false for the enemy's.
  bool playerUnit = false;
};

}  // namespace game

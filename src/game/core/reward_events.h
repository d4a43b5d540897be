#pragma once

#include "engine/core/event.h"

namespace game {

// Rewards paid outside a battle, for the interface to celebrate. Raised by the daily quests (a
// collected quest) and the ad rules (free crystals); the main UI hears it and plays its crystal
// particles. Class-wide, so a payer needs no interface.
class RewardEvents {
 public:
  static engine::Event<>& CrystalsGranted() { return crystalsGranted_; }

 private:
  static inline engine::Event<> crystalsGranted_;
};

}  // namespace game

#pragma once

#include "engine/core/event.h"

namespace game {

// How a battle ends, as the combat side sees it. The bases and the dungeon's waves raise these;
// the level flow hears them and settles the battle, the interface hides the battle controls.
// Class-wide, so the raisers need no reference to the level flow.
class BattleOutcome {
 public:
  // A base's health ran out; true for the player's base. Raised by the first base to fall.
  static engine::Event<bool>& BaseFell() { return baseFell_; }
  // Every dungeon wave is out and every zombie spawned has fallen.
  static engine::Event<>& WavesBeaten() { return wavesBeaten_; }
  // The end of the battle has played out (a base's destruction, the pause after the last
  // zombie): time for the end-of-battle window.
  static engine::Event<>& EndPlayed() { return endPlayed_; }

 private:
  static inline engine::Event<bool> baseFell_;
  static inline engine::Event<> wavesBeaten_;
  static inline engine::Event<> endPlayed_;
};

}  // namespace game

#pragma once

#include "engine/core/event.h"
#include "engine/core/singleton.h"

namespace game {

// The evolution of the player's age for coins, on the evolution sub-tab. Keeps inert answers
// until its behaviour is built.
class EvolutionManager : public engine::Singleton<EvolutionManager> {
 public:
  // Raised after each evolution.
  engine::Event<>& OnEvolved() { return onEvolved_; }

  // Called by LevelManager::Init once the level and the unit cards are set up.
  void Init();

 private:
  engine::Event<> onEvolved_;
};

}  // namespace game

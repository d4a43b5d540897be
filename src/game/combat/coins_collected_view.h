#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The label of the coins collected in the current battle.
class CoinsCollectedView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> coinsLabel;

  // Writes CurrencyManager::InBattleCoinsCount as a plain number.
  void UpdateDisplay();

 protected:
  void Start() override;

 private:
  // The event is class-wide and outlives the scene: the subscription ends with the label.
  engine::Subscription inGameCoinsChange_;
};

}  // namespace game

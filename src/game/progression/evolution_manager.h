#pragma once

#include <functional>
#include <string>

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class TimelineView;

// The evolution of the player's age for coins, on the evolution sub-tab: shows the current and
// the next age, the price and the timeline number, and evolves. Evolving takes every coin, sets
// the food upgrade back to its first level and brings the next age's roster and battlefield.
class EvolutionManager : public engine::Singleton<EvolutionManager> {
 public:
  // Scene references, set before Init.
  engine::Ref<engine::Text> timelineLabelTxt;
  engine::Ref<engine::Text> currentAgeNameTxt;
  engine::Ref<engine::Text> nextAgeNameTxt;
  // Parents of each age's icon.
  engine::Ref<engine::Transform> currentAgePoint;
  engine::Ref<engine::Transform> nextAgePoint;
  engine::Ref<engine::Button> evolveBtn;
  engine::Ref<engine::Text> evolvePriceTxt;
  // Captions of the travel buttons.
  std::vector<engine::Ref<engine::Text>> travelBtnsTxt;
  // The sub-tab's panels, for the state dump only.
  engine::Ref<TimelineView> timelineView;

  // Coins the next evolution costs, as of the last change of coins.
  float evolvePrice = 0;
  // Asked before the evolve button evolves, with the question and the evolution to run on a
  // yes; without it the press evolves at once. Set by the scene.
  std::function<void(const std::string& question, std::function<void()> evolve)> confirmEvolve;

  // Raised after each evolution.
  engine::Event<>& OnEvolved() { return onEvolved_; }

  // Called by LevelManager::Init once the level and the unit cards are set up.
  void Init();
  // Silently refused without enough coins, and at the last age.
  void EvolvePlayerAge();
  bool CanEvolve() const;
  // The evolve button's press: the question first, where the scene set one.
  void RequestEvolve();
  // "Evolve to the Ancient Age? It takes all your 9.7k coins."
  std::string EvolveQuestion() const;
  // The price and its colour; runs on every change of coins from Init on.
  void UpdateEvolveTxt();
  // The names and icons of the current and the next age.
  void InitAgeDisplay();
  // Debugging aid: the next age without price or resets. Nothing in the game calls it.
  void EvolveAgeCheat();

 protected:
  void OnAwake() override;

 private:
  // The parts of an evolution the cheat shares: the next age; then its roster, battlefield and
  // display, the save, the click and the quest refresh. Callers make sure the level manager lives.
  void NextAge();
  void ShowNewAge();

  engine::Event<> onEvolved_;
  engine::Subscription coinsChange_;
  engine::Subscription dump_;
};

}  // namespace game

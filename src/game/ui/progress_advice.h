#pragma once

#include <string>

namespace game {

// What the advice reads of the player's state; prices of what cannot be bought are negative.
struct PlayerProgress {
  int playerAge = 0;
  // The enemy of a location is the age of the same index.
  int currentLocation = 0;
  int coins = 0;
  int evolvePrice = -1;
  int foodUpgradePrice = -1;
  int healthUpgradePrice = -1;
  // The cheapest unit of the player's age not bought yet.
  int unitPrice = -1;
};

// The state as the managers hold it now.
PlayerProgress CurrentProgress();

// What the battle tab's warning sends the player to do.
enum class AgeWay {
  // The army is of the chosen location's age or later: no warning.
  None,
  // The coins pay the evolution.
  Evolve,
  // Earn the evolution's coins at a location of the army's age.
  EarlierLocation,
};
AgeWay AgeAdviceLeadsTo(const PlayerProgress& progress);

// The battle tab's warning while the chosen location's enemies are from a later age than the
// army, with what to do; empty otherwise.
std::string AgeAdvice(const PlayerProgress& progress);

// The defeat window's one line: why it went wrong, and the first of what helps that the player
// can do now (evolve, a unit, food, health, an earlier location).
std::string DefeatAdvice(const PlayerProgress& progress);

}  // namespace game

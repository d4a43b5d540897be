#pragma once

#include <string>
#include <utility>

namespace game {

// The player's state of one bonus card, kept in the save record.
struct BonusCardInGameData {
  std::string Name;
  bool Bought = false;
  // Not yet opened by the player.
  bool New = false;
  // 0-based.
  int Level = 0;
  // Duplicates held toward the next level.
  int CardsCollected = 0;

  BonusCardInGameData() = default;
  explicit BonusCardInGameData(std::string name) : Name(std::move(name)) {}
  BonusCardInGameData(std::string name, bool bought, int level, int cardsCollected)
      : Name(std::move(name)), Bought(bought), Level(level), CardsCollected(cardsCollected) {}

  friend bool operator==(const BonusCardInGameData&, const BonusCardInGameData&) = default;
};

}  // namespace game

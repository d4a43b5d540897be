#pragma once

#include <string>

#include "game/core/enums.h"

namespace game {

// One dungeon card.
struct DungeonData {
  game::DungeonType DungeonType = game::DungeonType::Zombie;
  // Shown on the card; also the preference key of the best difficulty completed.
  std::string Name;
  // 0-based timeline from which the dungeon is open.
  int Timeline = 0;
  // Base reward in crystals.
  int Reward = 0;
  // Not read by the game.
  int Difficulty = 0;
  // Sprite name of the card background when open.
  std::string CardBG;
  // Sprite name of the battlefield the dungeon is fought on.
  std::string BattleBG;
};

}  // namespace game

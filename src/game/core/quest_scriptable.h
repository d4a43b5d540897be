#pragma once

#include <string>

#include "game/core/enums.h"

namespace game {

// One daily quest record; the quests manager takes the first record of a type.
struct QuestScriptable {
  // Not read by the game.
  std::string Key;
  QuestType Type = QuestType::None;
  float GoalValue = 0;
  // Crystals, paid as the integer part.
  float Reward = 0;
  // The picture of the quest type on the quest panel.
  std::string Icon;
};

}  // namespace game

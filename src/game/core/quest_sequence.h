#pragma once

#include "game/core/enums.h"

namespace game {

// The daily quests' fixed sequence, one position per quest record. A new save starts at position
// 0, which asks for the same quest as position 1; killing enemies is no position of it.
inline constexpr int kQuestSequenceLength = 6;

// The quest asked for at that position; None outside the sequence.
QuestType QuestAtOrder(int order);

// The position after order when the sequence is cut to positions (the number of quest records):
// past the last it starts again at 0.
int NextQuestOrder(int order, int positions);

}  // namespace game

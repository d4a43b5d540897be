/*
 * Turns a position in the daily quests' cycle into its quest type, and gives the position that
 * follows.
 */
#include "game/core/quest_sequence.h"

#include <array>

namespace game {

QuestType QuestAtOrder(int order) {
  constexpr std::array<QuestType, kQuestSequenceLength> kSequence{
      QuestType::SpawnAnyUnit, QuestType::SpawnAnyUnit, QuestType::SpawnSpecificUnit,
      QuestType::WatchAds,     QuestType::CollectCoins, QuestType::SpendFood};
  if (order < 0 || order >= kQuestSequenceLength) return QuestType::None;
  return kSequence[static_cast<std::size_t>(order)];
}

int NextQuestOrder(int order, int positions) {
  // With 6 positions, 2 goes to 3 and 5 goes back to 0.
  return order + 1 >= positions ? 0 : order + 1;
}

}  // namespace game

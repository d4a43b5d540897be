/*
 * Checks which quest each position of the fixed sequence asks for, and how a position moves on to
 * the next.
 */
#include "game/core/quest_sequence.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(QuestSequence, EachPositionAsksForItsQuestAndNothingLiesOutsideTheSequence) {
  const struct {
    int order;
    QuestType quest;
  } cases[] = {{-1, QuestType::None},        {0, QuestType::SpawnAnyUnit},
               {1, QuestType::SpawnAnyUnit}, {2, QuestType::SpawnSpecificUnit},
               {3, QuestType::WatchAds},     {4, QuestType::CollectCoins},
               {5, QuestType::SpendFood},    {6, QuestType::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    EXPECT_EQ(QuestAtOrder(c.order), c.quest);
  }
}

TEST(QuestSequence, TheNextPositionWrapsAtTheNumberOfRecords) {
  const struct {
    int order;
    int positions;
    int next;
  } cases[] = {{0, 6, 1}, {4, 6, 5}, {5, 6, 0}, {7, 6, 0}, {1, 3, 2}, {2, 3, 0}, {0, 1, 0}};
  // A position beyond the records goes to 0: 7 of 6 gives 0, where (7 + 1) % 6 would give 2. With
  // a single record, 0 follows itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.order << " of " << c.positions);
    EXPECT_EQ(NextQuestOrder(c.order, c.positions), c.next);
  }
}

}  // namespace
}  // namespace game

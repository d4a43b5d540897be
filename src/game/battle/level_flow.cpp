/*
 * Lets other code query and drive the level without handling LevelManager itself. Each call looks
 * up the current instance afresh; without one, queries answer null, 0, false or an empty list, and
 * the two actions do nothing.
 */
#include "game/battle/level_flow.h"

#include "game/battle/level_manager.h"

namespace game::level {

namespace {

// Runs read only when there is a manager. Answer is deduced from none unless the caller names it.
template <typename Answer, typename Read>
Answer Ask(Read read, Answer none) {
  const LevelManager* levels = LevelManager::Instance();
  return levels ? read(*levels) : none;
}

}  // namespace

bool Running() {
  return LevelManager::Instance() != nullptr;
}

const AgeData* PlayerAge() {
  // The type is named because nullptr alone would make Answer std::nullptr_t, to which an AgeData
  // pointer cannot convert.
  return Ask<const AgeData*>([](const LevelManager& l) { return l.PlayerAge(); }, nullptr);
}

const AgeData* EnemyAge() {
  return Ask<const AgeData*>([](const LevelManager& l) { return l.EnemyAge(); }, nullptr);
}

int PlayerAgeIndex() {
  return Ask([](const LevelManager& l) { return l.PlayerAgeIndex(); }, 0);
}

bool AtLastAge() {
  return Ask([](const LevelManager& l) { return l.MaxAge(); }, false);
}

int LocationIndex() {
  return Ask([](const LevelManager& l) { return l.CurrentLevelIndex(); }, 0);
}

int LocationsCompleted() {
  return Ask([](const LevelManager& l) { return l.locationsCompleted(); }, 0);
}

int Timeline() {
  return Ask([](const LevelManager& l) { return l.currentTimeline(); }, 0);
}

int BattleCount() {
  return Ask([](const LevelManager& l) { return l.battleCounter(); }, 0);
}

int AgeBattleCount() {
  return Ask([](const LevelManager& l) { return l.AgeBattleNumber(); }, 0);
}

bool BattleOver() {
  return Ask([](const LevelManager& l) { return l.LevelEnded(); }, false);
}

int UnitPrice(const UnitData& unit) {
  return Ask([&unit](const LevelManager& l) { return l.UnitPrice(unit); }, 0);
}

const std::vector<engine::Ref<engine::Transform>>& Lanes() {
  // A reference must be returned even without a manager, so one static empty list stands ready for
  // that case.
  static const std::vector<engine::Ref<engine::Transform>> kNone;
  const LevelManager* levels = LevelManager::Instance();
  return levels ? levels->battleFieldLanes : kNone;
}

void StartBattle(GameMode mode) {
  if (LevelManager* levels = LevelManager::Instance()) levels->StartLevel(mode);
}

void CollectReward(bool doubleReward) {
  if (LevelManager* levels = LevelManager::Instance()) levels->CollectRewardAction(doubleReward);
}

}  // namespace game::level

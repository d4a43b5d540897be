#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/enums.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

struct AgeData;
struct UnitData;

// What the level flow raises, for the subsystems that only listen. Class-wide, so a listener
// subscribes without reaching the level flow; LevelManager alone raises them.
class LevelEvents {
 public:
  // A battle has been set up.
  static engine::Event<>& BattleStarted() { return battleStarted_; }
  // The battle ended; the argument is true when the player won. Raised once a battle.
  static engine::Event<bool>& BattleEnded() { return battleEnded_; }
  // The chosen location changed, or start-up ended.
  static engine::Event<>& LocationChanged() { return locationChanged_; }
  // Every location of the current timeline is won.
  static engine::Event<>& AllLocationsCompleted() { return allLocationsCompleted_; }
  // The player moved on to the next timeline: upgrades and quests start again (the level flow
  // resets ages, locations, units and coins itself, then reloads the scene).
  static engine::Event<>& TimelineReset() { return timelineReset_; }
  // The battle's end has played out: time for its end window; true when the player won.
  static engine::Event<bool>& ResultReady() { return resultReady_; }

 private:
  static inline engine::Event<> battleStarted_;
  static inline engine::Event<bool> battleEnded_;
  static inline engine::Event<> locationChanged_;
  static inline engine::Event<> allLocationsCompleted_;
  static inline engine::Event<> timelineReset_;
  static inline engine::Event<bool> resultReady_;
};

// The level flow as the rest of the game sees it: its answers and the two requests others make
// of it. Without a running level flow the answers read as none (nullptr, 0, no lanes) and the
// requests do nothing. The scene and the flow's close collaborators use LevelManager itself.
namespace level {

// A level flow runs in this scene; without one every answer below is its none.
bool Running();
const AgeData* PlayerAge();
const AgeData* EnemyAge();
int PlayerAgeIndex();
// The player is at the last configured age: there is nothing to evolve into.
bool AtLastAge();
// The location chosen for the next battle.
int LocationIndex();
int LocationsCompleted();
int Timeline();
// Default-mode battles started, the current one included; and those since the last evolution.
int BattleCount();
int AgeBattleCount();
// The battle has ended (a base fell or the dungeon's waves were beaten) and no new one started.
bool BattleOver();
// Coins to buy unit in the current timeline.
int UnitPrice(const UnitData& unit);
// The lane markers a spawned unit picks from.
const std::vector<engine::Ref<engine::Transform>>& Lanes();

void StartBattle(GameMode mode);
// Pays the battle's coins (twice with doubleReward) and reloads the scene.
void CollectReward(bool doubleReward);

}  // namespace level
}  // namespace game

#pragma once

#include <chrono>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/battle/age_colliders_data.h"
#include "game/battle/level_flow.h"
#include "game/core/enums.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

struct AgeData;
class BuyUnitCard;
struct LocationData;
struct UnitData;

// The life of a battle and the player's place in the game: age, location, timeline and the
// battle counters; also the roster's purchase cards. Index i of the configured ages is both age
// i and location i, whose enemy is age i.
class LevelManager : public engine::Singleton<LevelManager> {
 public:
  // Scene references.
  engine::Ref<engine::Button> switchToNextLvlBtn;
  engine::Ref<engine::Button> switchToPrevLvlBtn;
  // Parent of the purchase cards.
  engine::Ref<engine::Transform> buyUnitCardsLayout;
  // Each spawned unit picks one of these lane markers at random.
  std::vector<engine::Ref<engine::Transform>> battleFieldLanes;
  // One entry per configured age, in the same order.
  std::vector<AgeCollidersData> ageCollidersData;

  // The events of level_flow.h, reached through the level flow.
  engine::Event<>& OnChangeAge() { return LevelEvents::LocationChanged(); }
  engine::Event<bool>& OnLevelComplete() { return LevelEvents::BattleEnded(); }
  engine::Event<>& OnAllLocationsComplete() { return LevelEvents::AllLocationsCompleted(); }
  engine::Event<>& OnBattleStart() { return LevelEvents::BattleStarted(); }

  // The purchase cards, in roster order.
  const std::vector<engine::Ref<BuyUnitCard>>& buyUnitCards() const { return buyUnitCards_; }

  // 0-based; index into the configured ages.
  int PlayerAgeIndex() const { return playerAgeIndex_; }
  void SetPlayerAgeIndex(int value) { playerAgeIndex_ = value; }
  // The location chosen for the next battle.
  int CurrentLevelIndex() const { return currentLevelIndex_; }
  void SetCurrentLevelIndex(int value) { currentLevelIndex_ = value; }
  // Locations of the current timeline won so far, in order; the newest open one has this index.
  int locationsCompleted() const { return locationsCompleted_; }
  // 0-based: how many times every location was completed and the timeline reset.
  int currentTimeline() const { return currentTimeline_; }
  void SetCurrentTimeline(int value) { currentTimeline_ = value; }
  // Default-mode battles started, the current one included.
  int battleCounter() const { return battleCounter_; }
  int BattleNumber() const { return battleCounter_; }
  int WinsNumber() const { return winsCounter_; }
  int WinsDungNumber() const { return winsDungCounter_; }
  int DungeonBattleNumber() const { return dungeonBattleCounter_; }
  int DungeonCompletedNumber() const { return dungeonsCompletedCounter_; }
  // Default-mode battles started since the last evolution.
  int AgeBattleNumber() const { return battleCounterInAge_; }
  void SetAgeBattleNumber(int value) { battleCounterInAge_ = value; }
  bool AllLocationsComplete() const;
  bool MaxAge() const;
  // The ages at PlayerAgeIndex and at the chosen location, clamped to the configured ages;
  // nullptr while no configuration is loaded.
  const AgeData* PlayerAge() const;
  const AgeData* EnemyAge() const;
  const LocationData* CurrentLocation() const;

  void Init();
  // Starts a battle of the given mode, which the mode registry keeps until the scene ends.
  void StartLevel(GameMode mode);
  // win is true when the enemy's base fell or the dungeon's waves were beaten. A battle ends
  // once: a later call before the next StartLevel changes nothing.
  void EndLevel(bool win);
  // EndLevel has run since the battle started.
  bool LevelEnded() const { return levelEnded_; }
  // Right after EndLevel(true) when the enemy's base falls.
  void CompleteLevel();
  // When the dungeon's waves are beaten, before EndLevel(true).
  void CompleteDungeon();
  // Raises LevelEvents::ResultReady with the result EndLevel broadcast, for the end window.
  void BattleEnd();
  // Pays the battle's coins (twice with doubleReward) and reloads the scene.
  void CollectRewardAction(bool doubleReward);
  // Moves to the next timeline and reloads the scene.
  void ResetTimeline();
  // Dresses the default mode's battlefield for the chosen location; does nothing in other modes.
  void InitLevel();
  // The two location buttons; the choice is not saved.
  void SwitchToNextLevel();
  void SwitchToPrevLevel();
  // Rebuilds the purchase cards for the player's current age.
  void InitBuyUnitCards();
  // Refreshes every purchase card; runs after every change of coins or crystals.
  void UpdateBuyUnitCards();
  // Buys unitData with coins, if they suffice, and remembers it in the preferences.
  void BuyUnit(const UnitData& unitData);
  // Coins to buy unitData in the current timeline.
  int UnitPrice(const UnitData& unitData) const;

 protected:
  void OnAwake() override;

 private:
  // A battle's start, in this order: the state, the battlefield, the mode's roster and spawner,
  // the broadcast, the counters saved, the sounds.
  void StartLevelAction();
  void ResetBattleState();
  void ShowCurrentBattleField();
  void StartDungeonBattle();
  void StartCampaignBattle();
  void SaveBattleCounters();
  void PlayBattleSounds();
  // The dungeon's spawner, under the battlefield, playing the wave set of the chosen difficulty.
  void StartZombieWaves();
  void UpdateSwitchers();
  void AllLocationsCompleted();
  void ChangeLevel(int step);
  // A card for unit in the given place of the current mode's battlefield row.
  void AddUnitCard(const UnitData& unit, int slot);
  AgeData* MutablePlayerAge() const;
  void FlipBoughtCard(const std::string& name) const;
  int AgeCount() const;

  engine::Subscription coinsChange_;
  engine::Subscription dump_;
  // What the bases and the dungeon's waves report (combat/battle_outcome.h).
  engine::Subscription baseFell_;
  engine::Subscription wavesBeaten_;
  engine::Subscription endPlayed_;

  std::vector<engine::Ref<BuyUnitCard>> buyUnitCards_;
  int playerAgeIndex_ = 0;
  int currentLevelIndex_ = 0;
  int locationsCompleted_ = 0;
  int currentTimeline_ = 0;
  int dungeonBattleCounter_ = 0;
  int dungeonsCompletedCounter_ = 0;
  int battleCounter_ = 0;
  int winsCounter_ = 0;
  int winsDungCounter_ = 0;
  int battleCounterInAge_ = 0;
  // The result EndLevel broadcast, for the end-of-battle window.
  bool battleWon_ = false;
  std::chrono::system_clock::time_point lvlStartTime_;
  bool levelEnded_ = false;
};

}  // namespace game

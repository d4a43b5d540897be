#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/core/enums.h"
#include "game/core/quest_scriptable.h"
#include "game/core/save_limits.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct UnitData;

// The daily quest: at most one at a time, taken from a fixed sequence, its goal growing with the
// quests ever completed. Progress comes from battles and ads; the player collects the crystal
// reward from the quest panel. After four rewards quests pause until a start at least twelve
// hours later.
class QuestsManager : public engine::Singleton<QuestsManager> {
 public:
  static constexpr double kPauseHours = 12;
  static constexpr int kRewardsPerPause = SaveLimits::kRewardsPerPause;
  // A SpawnSpecificUnit quest asks for the first, second or third unit of the age in turn.
  static constexpr int kSpecificUnitChoices = SaveLimits::kSpecificUnitChoices;
  // Seconds of play without an ad that can be shown before a "Watch ads" quest gives way to the
  // next quest: an offline player is not stuck at it for good.
  static constexpr float kAdlessWaitSeconds = 120;

  // Takes the quest records from the scene settings; the scene may set others before Init.
  QuestsManager();

  std::vector<QuestScriptable> quests;
  // Scene reference: the pointer shown by ShowFinger.
  engine::Ref<engine::GameObject> tutorialFinger;

  // Raised whenever the quest or its progress changes; evolution raises it too.
  engine::Event<>& OnQuestUpdated() { return onQuestUpdated_; }

  // QuestType::None when there is no active quest.
  QuestType activeQuestType() const { return activeQuestType_; }
  // Roster index, in the player's age, of the unit a SpawnSpecificUnit quest asks for.
  int specificUnitIndex() const { return specificUnitIndex_; }
  bool QuestsEnable() const { return questsEnable_; }
  // QuestsEnable and an active quest other than QuestType::None.
  bool IsAnyQuestActive() const;
  int QuestsCompleted() const { return questCompleteCounter_; }
  // Position in the quest sequence.
  int QuestsDailyOrder() const { return questOrder_; }
  // A whole number between 0 and the goal.
  float ActiveQuestProgress() const { return activeQuestProgress_; }
  bool IsActiveQuestComplete() const;
  // Rewards collected since the last pause began, carried over starts by the save.
  int dailyCompletedQuestsCounter() const { return dailyCompletedQuestsCounter_; }
  // While the active "Watch ads" quest cannot move (no ad loaded, or the last one failed): the
  // seconds left before it gives way to the next quest. Empty otherwise.
  std::optional<float> AdlessSecondsLeft() const;
  // Told by the ad rules whenever a rewarded ad ends: one that ended without its reward keeps
  // the adless wait running until an ad is watched.
  void RewardedAdFinished(bool rewarded);
  // The first record of that type; nullptr when there is none.
  const QuestScriptable* GetQuest(QuestType type) const;

  // Loads the saved quest unless quests are off or still paused.
  void Init();
  // Progress sources check the active quest type themselves before calling this. A battle in a
  // dungeon counts for no quest.
  void QuestStepComplete(float value);
  // Pays the active quest's crystals once its goal is reached and moves on in the sequence;
  // otherwise does nothing.
  void QuestCompleteReward();
  // The panel text, "Spawn units 3/10"; empty without an active quest.
  std::string GetQuestName() const;
  // The goal of a quest of that type given the quests completed so far; 0 for None.
  float GetQuestGoal(QuestType type) const;
  void LoadQuests();
  // The quest of the current sequence position, or none while a pause lasts.
  void SetQuest();
  // The quest of the current sequence position, pause or not.
  void SwitchQuest();
  // Writes the quest state into the save record (not the pause stamp).
  void SaveQuests();
  // Writes the current quest state into the save record; changes no quest state.
  void ResetQuests();
  // Step actions of the tutorial.
  void EnableQuests();
  void DisableQuests();
  void ShowFinger();
  void HideFinger();

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  // Hours since the last pause began, logged; 0 when the stamp does not read.
  double HoursSincePause() const;
  // A pause began less than twelve hours ago.
  bool Paused() const;
  void StartPause();
  // Every counter of the sequence from the save, without choosing a quest.
  void ReadSavedCounters();
  void MoveToNextQuest(QuestType completed);
  // The battle's happenings each quest counts, heard from the subsystems that raise them.
  void ListenToBattle();
  void AdvanceIfActive(QuestType type, float value);
  void AdvanceSpawnQuests(const UnitData& unit);
  // No ad can be shown for the active "Watch ads" quest.
  bool WaitingWithoutAds() const;
  // The "Watch ads" quest ends unpaid; the sequence goes on.
  void GiveWayToNextQuest();

  QuestType activeQuestType_ = QuestType::SpawnAnyUnit;
  int questCompleteCounter_ = 0;
  int questOrder_ = 0;
  int specificUnitIndex_ = 0;
  int dailyCompletedQuestsCounter_ = 0;
  float activeQuestProgress_ = 0;
  bool questsEnable_ = true;
  // The pause keeps quests off until a later start; only for the dump.
  bool paused_ = false;
  // Kept in the save, so the wait carries over the scene reloads between battles.
  float adlessWaited_ = 0;
  // The wait as a scene reload found it, handed to the next scene: a lost dungeon reloads
  // without writing the save, and its scene's part of the wait must not be lost.
  struct HandedOverWait {
    int questOrder = 0;
    QuestType quest = QuestType::None;
    float seconds = 0;
  };
  static inline std::optional<HandedOverWait> handedOverWait_;
  std::optional<HandedOverWait> waitBeforeReload_;
  engine::Subscription reload_;
  engine::Subscription timelineReset_;
  engine::Subscription adFinished_;
  // A rewarded ad of this scene ended without its reward, and none has been watched since.
  bool lastAdMissed_ = false;
  // What the panel was last told: waiting without ads, or not.
  bool waitingShown_ = false;
  engine::Event<> onQuestUpdated_;
  engine::Subscription dump_;
  std::vector<engine::Subscription> battleHappenings_;
};

}  // namespace game

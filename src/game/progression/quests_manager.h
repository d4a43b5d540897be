#pragma once

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "game/core/enums.h"

namespace game {

// The daily quest: its progress, reward and the fixed sequence of quests. Keeps inert answers
// until its behaviour is built.
class QuestsManager : public engine::Singleton<QuestsManager> {
 public:
  // Raised whenever the quest or its progress changes; evolution raises it too.
  engine::Event<>& OnQuestUpdated() { return onQuestUpdated_; }

  // QuestType::None when there is no active quest.
  QuestType activeQuestType() const;
  // Roster index, in the player's age, of the unit a SpawnSpecificUnit quest asks for.
  int specificUnitIndex() const;
  bool QuestsEnable() const;
  // QuestsEnable and an active quest other than QuestType::None.
  bool IsAnyQuestActive() const;

  void Init();
  // Progress sources check the active quest type themselves before calling this.
  void QuestStepComplete(float value);
  // Writes the current quest state into the save record; changes no quest state.
  void ResetQuests();
  // Step actions of the tutorial.
  void EnableQuests();
  void DisableQuests();
  void ShowFinger();
  void HideFinger();

 private:
  engine::Event<> onQuestUpdated_;
};

}  // namespace game

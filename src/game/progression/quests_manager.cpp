#include "game/progression/quests_manager.h"

namespace game {

QuestType QuestsManager::activeQuestType() const {
  return QuestType::None;
}

int QuestsManager::specificUnitIndex() const {
  return 0;
}

bool QuestsManager::QuestsEnable() const {
  return false;
}

bool QuestsManager::IsAnyQuestActive() const {
  return false;
}

void QuestsManager::Init() {}

void QuestsManager::QuestStepComplete(float /*value*/) {}

void QuestsManager::ResetQuests() {}

void QuestsManager::EnableQuests() {}

void QuestsManager::DisableQuests() {}

void QuestsManager::ShowFinger() {}

void QuestsManager::HideFinger() {}

}  // namespace game

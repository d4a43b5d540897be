#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/result.h"
#include "game/core/bonus_card_in_game_data.h"

namespace game {

// All of the player's progress, stored as "general.json". Managers copy their state into these
// fields in place. Times are UTC in the current culture's general date-and-time form; "" means
// never. The member order is the file's member order.
struct SaveData {
  int coinsCount = 0;
  int crystalsCount = 300;
  int lvl = 0;
  int timeline = 0;
  int battleNumber = 0;
  int winsCounter = 0;
  int winsDungCounter = 0;
  int dungeonBattleNumber = 0;
  int dungeonCompletedNumber = 0;
  int ageBattleNumber = 0;
  int locationsCompleted = 0;
  int playerAge = 0;
  int bonusCardsLevel = 0;
  int bonusCardsCount = 0;
  int upgradeFoodLvl = 1;
  int upgradeHealthLvl = 1;
  int foodLevel = 1;
  int healthLevel = 1;
  // A QuestType value.
  int activeQuest = 0;
  int questOrder = 0;
  int questCompleted = 0;
  int specificUnitIndex = 0;
  int dailyCompletedQuests = 0;
  float activeQuestProgress = 0;
  std::string DailyQuestsCompleteTime;
  int keysCount = 0;
  int freeCrystalsAdsCount = 0;
  int freeCrystalsWatchCount = 0;
  std::string keysReplanishedTime;
  std::string freeCrystalsWatchTime;
  int tutorStepsCompleted = 0;
  bool tutorCompleted = false;
  bool mainSound = true;
  bool musicSound = true;
  bool rated = false;
  std::string rateUsTime;
  std::vector<BonusCardInGameData> BonusCardInGamesDatas;

  // One JSON object without indentation, members in declaration order. Floats are written in
  // the shortest form that reads back to the same value; a non-finite float is written as 0.
  std::string ToJson() const;

  // A missing member keeps its default, and so does a missing member of a card record; unknown
  // members are ignored. Text that is not a JSON object, or a member of the wrong type or out of
  // the int range, refuses the whole record with the member's JSON path. Never throws.
  static engine::Result<SaveData> FromJson(std::string_view text);

  friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace game

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/result.h"
#include "game/core/bonus_card_in_game_data.h"

namespace game {

// All of the player's progress, stored as "general.json". Managers copy their state into these
// fields in place. Times are written by SavedTime; "" means never. The file's member names and
// order, each member's default and range are the member table in save_member.cpp, which the
// default record, the writer, the reader and the range check all walk: a member added here needs
// its row there, or the build fails.
struct SaveData {
  int coinsCount;
  int crystalsCount;
  int lvl;
  int timeline;
  int battleNumber;
  int winsCounter;
  int winsDungCounter;
  int dungeonBattleNumber;
  int dungeonCompletedNumber;
  int ageBattleNumber;
  int locationsCompleted;
  int playerAge;
  int bonusCardsLevel;
  int bonusCardsCount;
  int upgradeFoodLvl;
  int upgradeHealthLvl;
  int foodLevel;
  int healthLevel;
  // A QuestType value.
  int activeQuest;
  int questOrder;
  int questCompleted;
  int specificUnitIndex;
  int dailyCompletedQuests;
  float activeQuestProgress;
  std::string DailyQuestsCompleteTime;
  // Seconds of play a "Watch ads" quest has waited with no ad to show.
  float adlessQuestSeconds;
  int keysCount;
  int freeCrystalsAdsCount;
  int freeCrystalsWatchCount;
  std::string keysReplanishedTime;
  std::string freeCrystalsWatchTime;
  int tutorStepsCompleted;
  bool tutorCompleted;
  bool mainSound;
  bool musicSound;
  bool rated;
  std::string rateUsTime;
  std::vector<BonusCardInGameData> BonusCardInGamesDatas;
  // The latest time the game clock counted (GameClock), so a clock set back cannot count the
  // same hours twice.
  std::string gameClockTime;
  // The record's format (kSaveVersion in save_migration.h); reading brings an older one up to it.
  int saveVersion;

  // A save above this is refused before it is parsed (a whole catalogue of cards takes a few KB).
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

  // Every member at its default.
  SaveData();

  // One JSON object without indentation, members in the table's order. Floats are written in
  // the shortest form that reads back to the same value; a non-finite float is written as 0.
  std::string ToJson() const;

  // A missing member keeps its default, and so does a missing member of a card record; unknown
  // members are ignored. A record of an older format is brought up to the current one. Text that is
  // not a JSON object, or a member of the wrong type or out of the int range, refuses the whole
  // record with the member's JSON path. Never throws.
  static engine::Result<SaveData> FromJson(std::string_view text);

  // What a damaged record still holds: every member that reads, the default for each one that
  // does not (a card that is not an object is left out), and one "<path>: <reason>" line per
  // member that fell back.
  struct Salvaged;
  // Reads the record member by member; nothing when the text is not a JSON object at all.
  static std::optional<Salvaged> Salvage(std::string_view text);

  friend bool operator==(const SaveData&, const SaveData&) = default;
};

struct SaveData::Salvaged {
  SaveData data;
  std::vector<std::string> fellBack;
};

}  // namespace game

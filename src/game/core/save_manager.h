#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/core/game_clock.h"
#include "game/core/save_data.h"
#include "game/core/save_limits.h"

namespace game {

// Keeps the player's progress (SaveData) in memory and in "general.json" in the data folder.
// Reads or creates the record when it wakes, so every manager's Init finds it; writes it on every
// pause or resume notification and at quit, and whenever a manager calls SaveData().
//
// Writes replace the file atomically and keep the previous good copy as a backup. A file that
// cannot be used (not JSON, a member of the wrong type) is moved aside, kept for inspection, and
// the backup is read instead. When neither copy reads whole, the newer one that is still a JSON
// object is read member by member, defaults standing in for the members that do not read; only
// when neither is even that does the game start afresh.
class SaveManager : public engine::Singleton<SaveManager> {
 public:
  // Holds back the writes asked for while it lives and makes them one write when the outermost
  // group ends, so a step of play that changes several things at once (paying a battle's purse,
  // the start-up) costs one durable write; a group that leaves the record as the file already
  // holds it writes nothing. A group lives within one call, never across frames: a crash inside
  // it loses the whole step, never half of it. Without a save manager it does nothing.
  class WriteGroup {
   public:
    WriteGroup();
    ~WriteGroup();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

   private:
    engine::Ref<SaveManager> saves_;
  };

  static constexpr std::string_view kFirstRunKey = "firstRun";
  // The notices of Notice().
  static constexpr std::string_view kMovedAsideNotice =
      "Something blocked the save; it was moved aside and saving works again";
  static constexpr std::string_view kBlockedNotice =
      "Progress cannot be saved: something blocks the save's place";

  // The clock the waits count in; started from the record's gameClockTime when it is read, and
  // written back into the record with every save.
  GameClock& Clock() { return clock_; }

  // The in-memory record; managers read and write its fields in place.
  game::SaveData& GameData() { return saveData; }

  // The start-up step run on wake: the first-run rule, then read or create.
  void PrepareData();
  // Replaces the record with the defaults and writes it at once.
  void CreateGeneralData();
  // Replaces the record with the file's, falling back to the backup and then to a new record.
  void ReadGeneralData();
  // Writes the record and logs "Data saved!". A failed write is logged as an error and raises
  // OnSaveFailed; the file on disk keeps its previous content, and the next save tries again.
  // Inside a WriteGroup the write waits for the group's end.
  void SaveData();
  // What the player should learn about this launch's save, or empty: set when something stood in
  // the save's place and was moved aside.
  const std::string& Notice() const { return notice_; }
  // Raised with the errno of a write that failed (0 when the failure was no system call's).
  static engine::Event<int>& OnSaveFailed() { return onSaveFailed_; }
  // Replaces the record; nothing is written.
  void UpdateData(const game::SaveData& newData);
  // Deletes the file at filePath and its backup, if they exist.
  void DeleteFile(const std::filesystem::path& filePath);
  // Deletes every preference, saves the empty preferences and logs "Data deleted!".
  void DeletePlayerPrefs();

  // The ranges a record read from disk is brought into before any manager reads it. Set by the
  // scene right after it adds the save manager, which reads when it wakes.
  std::optional<SaveLimits> limits;

  // Run once when the save manager starts: the scene sets it to launch the game manager's
  // start-up routine.
  void SetStartupLauncher(std::function<void()> launcher) { startupLauncher = std::move(launcher); }

 protected:
  void OnAwake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The record from the backup, after the main file was found unusable or missing. A backup
  // that does not read whole joins damaged, as (file name, text).
  bool ReadBackup(std::vector<std::pair<std::string, std::string>>& damaged);
  // The record read member by member from a copy that did not read whole; false when the text is
  // not a JSON object at all.
  bool Salvage(std::string_view source, std::string_view text);
  // Moves a folder (or any other entry that is no file) standing where the save, its backup or
  // its staging file go, since no write could replace it.
  void SetAsideNonFiles();
  // The file or its backup is on disk.
  bool HasAnyCopy() const;

  static inline engine::Event<int> onSaveFailed_;
  game::SaveData saveData;
  GameClock clock_{std::nullopt, engine::Clock::Now(), engine::Clock::Elapsed()};
  // The data folder.
  std::string _path;
  std::string _generalFileName = "general.json";
  std::function<void()> startupLauncher;
  std::string notice_;
  int openGroups_ = 0;
  bool groupedWrite_ = false;
  // The file's text while the record is known to equal it (read whole from it, or written to
  // it); empty when that is not known.
  std::string onDisk_;
};

}  // namespace game

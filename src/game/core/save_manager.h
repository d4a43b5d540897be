#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "game/core/save_data.h"

namespace game {

// Keeps the player's progress (SaveData) in memory and in "general.json" in the data folder.
// Reads or creates the record when it wakes, so every manager's Init finds it; writes it on every
// pause or resume notification and at quit, and whenever a manager calls SaveData().
//
// Writes replace the file atomically and keep the previous good copy as a backup. A file that
// cannot be used (not JSON, a member of the wrong type) is moved aside, kept for inspection, and
// the backup is read instead; only when neither copy is usable does the game start afresh.
class SaveManager : public engine::Singleton<SaveManager> {
 public:
  static constexpr std::string_view kFirstRunKey = "firstRun";

  // The in-memory record; managers read and write its fields in place.
  game::SaveData& GameData() { return saveData; }

  // The start-up step run on wake: the first-run rule, then read or create.
  void PrepareData();
  // Replaces the record with the defaults and writes it at once.
  void CreateGeneralData();
  // Replaces the record with the file's, falling back to the backup and then to a new record.
  void ReadGeneralData();
  // Writes the record and logs "Data saved!"; a failed write is logged as an error.
  void SaveData();
  // Replaces the record; nothing is written.
  void UpdateData(const game::SaveData& newData);
  // Deletes the file at filePath and its backup, if they exist.
  void DeleteFile(const std::filesystem::path& filePath);
  // Deletes every preference, saves the empty preferences and logs "Data deleted!".
  void DeletePlayerPrefs();

  // Run once when the save manager starts: the scene sets it to launch the game manager's
  // start-up routine.
  void SetStartupLauncher(std::function<void()> launcher) { startupLauncher = std::move(launcher); }

 protected:
  void OnAwake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The record from the backup, after the main file was found unusable or missing.
  bool ReadBackup();
  // The file or its backup is on disk.
  bool HasAnyCopy() const;

  game::SaveData saveData;
  // The data folder.
  std::string _path;
  std::string _generalFileName = "general.json";
  std::function<void()> startupLauncher;
};

}  // namespace game

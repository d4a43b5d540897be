#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/result.h"

namespace engine {

// The folder where the game keeps its data (settings, saves), and crash-safe whole-file access to
// it. File names are plain names inside that folder ("prefs.json"), never paths.
// One game process owns a data folder; writes from this process are serialised.
class Storage {
 public:
  // $XDG_DATA_HOME/epoch-lanes, or $HOME/.local/share/epoch-lanes when XDG_DATA_HOME is unset,
  // empty or relative. Read from the environment on every call.
  static std::filesystem::path DefaultDataFolder();
  // The override from SetDataFolder, else DefaultDataFolder(). Created on the first write.
  static std::filesystem::path DataFolder();
  // An empty path goes back to the default.
  static void SetDataFolder(std::filesystem::path folder);

  static std::filesystem::path PathOf(std::string_view fileName);
  // The previous good content of fileName, kept by WriteAtomic ("general.json.bak").
  static std::filesystem::path BackupPath(std::string_view fileName);
  // Where WriteAtomic stages new content ("general.json.tmp"); never read back.
  static std::filesystem::path TempPath(std::string_view fileName);

  static bool Exists(std::string_view fileName);
  static Result<std::string> Read(std::string_view fileName);
  static Result<std::string> ReadBackup(std::string_view fileName);

  // Replaces fileName with text so that a crash at any moment leaves either the old or the new
  // content, and keeps the old content as the backup.
  static Result<void> WriteAtomic(std::string_view fileName, std::string_view text);
  // Creates the data folder when it is missing and proves a file can be written there, so a game
  // that could never keep its progress says so before the player makes any.
  static Result<void> CheckWritable();
  // Removes the file and its backup, so a deleted file cannot come back from the backup.
  // Succeeds when there was nothing to remove.
  static Result<void> Delete(std::string_view fileName);
  // Renames a damaged file to "<fileName>.damaged-<UTC timestamp>" so it is kept for inspection
  // and no longer loaded; a folder or other entry that is no file moves the same way, so it no
  // longer blocks writes. Returns the new path.
  static Result<std::filesystem::path> MoveAside(std::string_view fileName);
};

}  // namespace engine

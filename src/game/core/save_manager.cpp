/*
 * Loads the progress record at wake and writes it back whenever a save is asked for. PrepareData
 * clears the places the files need, reads or creates the record, applies the limits and only then
 * starts the game clock from the record's time. Reading tries the main file, then the backup, then
 * a member-by-member salvage of the damaged texts, then a new record. All writes of the record
 * pass through SaveData, which an open WriteGroup turns into a flag that the outermost group's end
 * acts on. onDisk_ lets that end skip a write when the record has not changed.
 */
#include "game/core/save_manager.h"

#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "game/core/saved_time.h"

namespace game {

void SaveManager::OnAwake() {
  PrepareData();
}

void SaveManager::Start() {
  if (startupLauncher) startupLauncher();
}

void SaveManager::OnApplicationPause(bool /*paused*/) {
  SaveData();
}

void SaveManager::OnApplicationQuit() {
  engine::Singleton<SaveManager>::OnApplicationQuit();
  SaveData();
}

void SaveManager::PrepareData() {
  _path = engine::Storage::DataFolder().string();
  if (!engine::Preferences::HasKey(kFirstRunKey)) {
    // Preferences lost beyond their backup make a launch look like a first one; the progress
    // in the save is the player's all the same, so it is read, never deleted.
    if (HasAnyCopy()) {
      engine::Log::Error("the preferences were lost (no first-run marker); keeping {}",
                         _generalFileName);
    }
    engine::Preferences::SetInt(kFirstRunKey, 1);
    // Saved at once: if the marker only reached the disk at some later save, a crash before it
    // would make the next launch count as a first one and throw the progress away.
    if (engine::Result<void> saved = engine::Preferences::Save(); !saved) {
      engine::Log::Error("cannot save the first-run marker: {}", saved.Error());
    }
  }
  // Done before the copies are looked for, since both creating and salvaging a record write to
  // these places at once.
  SetAsideNonFiles();
  if (HasAnyCopy()) {
    ReadGeneralData();
  } else {
    CreateGeneralData();
  }
  // Applied whichever way the record was obtained. The change is in memory only; the file gets it
  // with the next write.
  if (limits) limits->Apply(saveData);
  // A record from before the game clock starts it at the engine clock's now.
  std::optional<GameClock::TimePoint> counted;
  if (const auto read = SavedTime::Read(saveData.gameClockTime)) counted = read->ToUtcTimePoint();
  // With no readable time in the record, counted is empty and only the engine clock's values set
  // the start.
  clock_ = GameClock(counted, engine::Clock::Now(), engine::Clock::Elapsed());
}

void SaveManager::SetAsideNonFiles() {
  const std::string backup = _generalFileName + ".bak";
  const std::string staging = _generalFileName + ".tmp";
  for (const std::string& name : {_generalFileName, backup, staging}) {
    std::error_code error;
    // symlink_status looks at the link itself instead of its target, so a link counts as a link
    // and stays where it is, even if it leads to a folder.
    const std::filesystem::file_status status =
        std::filesystem::symlink_status(engine::Storage::PathOf(name), error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
        std::filesystem::is_symlink(status)) {
      continue;
    }
    if (engine::Result<std::filesystem::path> kept = engine::Storage::MoveAside(name)) {
      engine::Log::Error("{} is not a file; moved it aside as {}", name, kept->filename().string());
      notice_ = kMovedAsideNotice;
    } else {
      engine::Log::Error("{} is not a file and could not be moved aside: {}", name, kept.Error());
      notice_ = kBlockedNotice;
    }
  }
}

bool SaveManager::HasAnyCopy() const {
  std::error_code ignored;
  return engine::Storage::Exists(_generalFileName) ||
         std::filesystem::is_regular_file(engine::Storage::BackupPath(_generalFileName), ignored);
}

void SaveManager::CreateGeneralData() {
  saveData = game::SaveData();
  SaveData();
}

void SaveManager::ReadGeneralData() {
  // The text of each copy that did not read whole, the newer first.
  std::vector<std::pair<std::string, std::string>> damaged;
  // A missing main file is no error here: with only a backup on disk, damaged stays empty and the
  // backup is tried next.
  if (engine::Storage::Exists(_generalFileName)) {
    engine::Result<std::string> text = engine::Storage::Read(_generalFileName);
    if (!text) {
      // Not the content's fault, so the file stays where it is.
      engine::Log::Error("{}; reading the backup", text.Error());
    } else if (engine::Result<game::SaveData> parsed = game::SaveData::FromJson(*text)) {
      saveData = std::move(parsed).Value();
      // This is the text as read, not as ToJson would write it. A record that was migrated or
      // clamped therefore differs from it, and the next group to end with a save asked for writes
      // the file.
      onDisk_ = std::move(text).Value();
      return;
    } else {
      // Moved away before anything else is written, so the damaged text survives for inspection
      // instead of being replaced.
      if (engine::Result<std::filesystem::path> kept =
              engine::Storage::MoveAside(_generalFileName)) {
        engine::Log::Error("{} is damaged ({}); kept it as {} and reading the backup",
                           _generalFileName, parsed.Error(), kept->filename().string());
      } else {
        engine::Log::Error("{} is damaged ({}) and could not be moved aside: {}", _generalFileName,
                           parsed.Error(), kept.Error());
      }
      damaged.emplace_back(_generalFileName, std::move(text).Value());
    }
  }
  // A backup that reads whole is preferred to salvaging the newer file: an older but complete
  // record comes before one with defaults filled in.
  if (ReadBackup(damaged)) return;
  // The main file was added before the backup, so the newer text gets the first chance.
  for (const auto& [source, text] : damaged) {
    if (Salvage(source, text)) return;
  }
  engine::Log::Error("no copy of {} can be read; starting from a new record", _generalFileName);
  CreateGeneralData();
}

bool SaveManager::ReadBackup(std::vector<std::pair<std::string, std::string>>& damaged) {
  const std::filesystem::path backup = engine::Storage::BackupPath(_generalFileName);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(backup, ignored)) return false;
  engine::Result<std::string> text = engine::Storage::ReadBackup(_generalFileName);
  if (!text) {
    engine::Log::Error("{}", text.Error());
    return false;
  }
  engine::Result<game::SaveData> parsed = game::SaveData::FromJson(*text);
  if (!parsed) {
    // Kept aside too: the next write would otherwise replace it with the new file.
    const std::string name = backup.filename().string();
    if (engine::Result<std::filesystem::path> kept = engine::Storage::MoveAside(name)) {
      engine::Log::Error("{} is damaged too ({}); kept it as {}", name, parsed.Error(),
                         kept->filename().string());
    } else {
      engine::Log::Error("{} is damaged too ({}) and could not be moved aside: {}", name,
                         parsed.Error(), kept.Error());
    }
    damaged.emplace_back(name, std::move(text).Value());
    return false;
  }
  // onDisk_ is not set, because it stands for the main file's text and this record came from the
  // backup.
  saveData = std::move(parsed).Value();
  engine::Log::Info("Read {} from its backup", _generalFileName);
  return true;
}

bool SaveManager::Salvage(std::string_view source, std::string_view text) {
  std::optional<game::SaveData::Salvaged> salvaged = game::SaveData::Salvage(text);
  if (!salvaged) return false;
  saveData = std::move(salvaged->data);
  engine::Log::Error("read {} member by member; these took their defaults: {}", source,
                     fmt::join(salvaged->fellBack, "; "));
  // Written at once, so the next launch finds a whole record again.
  SaveData();
  return true;
}

// Groups nest by counting. With one group inside another the count goes to 2; the inner end brings
// it to 1 and returns, and the outer end brings it to 0 and does the writing.
SaveManager::WriteGroup::WriteGroup() : saves_(SaveManager::Instance()) {
  if (SaveManager* saves = saves_.Get()) ++saves->openGroups_;
}

SaveManager::WriteGroup::~WriteGroup() {
  // Looked up again, since the save manager may have gone while the group was open.
  SaveManager* saves = saves_.Get();
  if (!saves || --saves->openGroups_ > 0) return;
  // The flag is cleared as it is read, so a request is served once and does not carry over to the
  // next group. If nobody asked for a save, nothing is written.
  if (!std::exchange(saves->groupedWrite_, false)) return;
  // Compared before SaveData stamps a new clock time, so the passing of time alone does not count
  // as a change. An empty onDisk_ means the file's content is not known, and the write goes ahead.
  if (!saves->onDisk_.empty() && saves->saveData.ToJson() == saves->onDisk_) return;
  saves->SaveData();
}

void SaveManager::SaveData() {
  // The destructor lowers the count to 0 before it calls this, so its own call passes through to
  // the write.
  if (openGroups_ > 0) {
    groupedWrite_ = true;
    return;
  }
  // Stamped before the text is made, so the file carries the clock's time as of this write.
  saveData.gameClockTime = SavedTime::Stamp(engine::DateTime::FromUtc(clock_.Now()));
  std::string text = saveData.ToJson();
  if (engine::Result<void> written = engine::Storage::WriteAtomic(_generalFileName, text);
      !written) {
    engine::Log::Error("cannot save {}: {}", _generalFileName, written.Error());
    onSaveFailed_.Invoke(written.ErrorNumber());
    // Forgetting the text makes the next group write even if the record again equals what the file
    // held before, so a failed save is retried.
    onDisk_.clear();
    return;
  }
  onDisk_ = std::move(text);
  engine::Log::Info("Data saved!");
}

void SaveManager::UpdateData(const game::SaveData& newData) {
  saveData = newData;
}

void SaveManager::DeleteFile(const std::filesystem::path& filePath) {
  // The file is about to go, so a later group must not skip its write because the record matches
  // the old text.
  onDisk_.clear();
  std::filesystem::path backup = filePath;
  backup += ".bak";
  for (const std::filesystem::path& path : {filePath, backup}) {
    std::error_code error;
    // Removing a path that does not exist sets no error, so a missing file or backup is passed
    // over silently.
    std::filesystem::remove(path, error);
    if (error) engine::Log::Error("cannot delete {}: {}", path.string(), error.message());
  }
}

void SaveManager::DeletePlayerPrefs() {
  // The first-run marker goes too, but the save file is not touched: the next launch finds it
  // without the marker, logs that and still reads it.
  engine::Preferences::DeleteAll();
  if (engine::Result<void> saved = engine::Preferences::Save(); !saved) {
    engine::Log::Error("cannot save the preferences: {}", saved.Error());
  }
  engine::Log::Info("Data deleted!");
}

}  // namespace game

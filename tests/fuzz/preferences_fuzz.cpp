// prefs.json as a torn write or a hand edit could leave it, read through the game's own path (a
// data folder on disk). The damaged file must be moved aside, never crash the reader, and the same
// text must read the same whether it is the file or only its backup.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/json_text.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"

namespace {

// In memory when the system has a memory file system: every save syncs to disk, which would
// otherwise hold the run to a hundred inputs a second.
std::filesystem::path ScratchRoot() {
  std::error_code ignored;
  if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// One data folder for the whole run, emptied before every input.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (ScratchRoot() / "epoch-lanes-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    engine::Storage::SetDataFolder(pattern);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(engine::Storage::DataFolder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void Empty(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
}

void Write(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) std::abort();
}

// What the game would read from the folder as it stands, compared in its written form.
std::string ReadBack() {
  engine::Preferences::Reload();
  return engine::Preferences::Snapshot().dump(-1, ' ', false,
                                              nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path& folder = DataFolder();
  engine::Log::Capture quiet;

  Empty(folder);
  Write(engine::Storage::PathOf(engine::Preferences::kFileName), text);
  const std::string fromFile = ReadBack();

  Empty(folder);
  Write(engine::Storage::BackupPath(engine::Preferences::kFileName), text);
  const std::string fromBackup = ReadBack();
  if (fromFile != fromBackup) std::abort();

  // The dump's ordered copy, built without look-ups, holds the same members in the same order.
  if (engine::JsonText::Ordered(engine::Preferences::Snapshot())
          .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) != fromBackup) {
    std::abort();
  }

  // What was read saves and reads back unchanged.
  if (!engine::Preferences::Save()) std::abort();
  if (ReadBack() != fromFile) std::abort();
  return 0;
}

/*
 * Points the engine's storage at a temporary folder while the object lives. The storage setting is
 * shared by the process, so two of these must not overlap.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/platform/storage.h"

namespace game_test {

// A fresh data folder for one test, removed with its contents afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // path afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "epoch-lanes-game-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    engine::Storage::SetDataFolder(path_);
  }
  ~TempDataFolder() {
    engine::Storage::SetDataFolder({});
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time.
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace game_test

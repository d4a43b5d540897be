#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/result.h"

namespace engine {

// Small player settings (volume, last chosen options) kept as int and string values in
// "prefs.json" in the data folder. Loaded on first use and again whenever the data folder
// changes; changes stay in memory until Save().
class Preferences {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  static bool HasKey(std::string_view key);
  // A missing key, or a key holding the other type, gives fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // Setting replaces a value of either type under key.
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Every entry as a JSON object (ints as numbers, strings as strings), unsaved changes included.
  static nlohmann::json Snapshot();
  static Result<void> Save();
  // Re-reads the file now, dropping unsaved changes. A damaged file is moved aside and logged;
  // a damaged or missing file gives way to its backup, and only without a readable backup do
  // the preferences start empty.
  static void Reload();
};

}  // namespace engine

#include "engine/platform/preferences.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/platform/storage.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;
using Json = nlohmann::json;

struct PreferencesState {
  std::mutex mutex;
  bool loaded = false;
  std::filesystem::path loadedFrom;
  std::map<std::string, Value, std::less<>> values;
};

PreferencesState& State() {
  static PreferencesState state;
  return state;
}

std::optional<Value> FromJson(const Json& json) {
  if (json.is_string()) return Value(json.get<std::string>());
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(INT_MAX)) return Value(static_cast<int>(number));
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return Value(static_cast<int>(number));
  }
  return std::nullopt;
}

void SetAsideDamaged(std::string_view why) {
  Result<std::filesystem::path> moved = Storage::MoveAside(Preferences::kFileName);
  if (moved) {
    Log::Error("{} is damaged ({}); kept it as {} and starting with empty preferences",
               Preferences::kFileName, why, moved->filename().string());
  } else {
    Log::Error("{} is damaged ({}) and could not be moved aside: {}", Preferences::kFileName, why,
               moved.Error());
  }
}

void LoadLocked(PreferencesState& state) {
  state.values.clear();
  state.loaded = true;
  state.loadedFrom = Storage::DataFolder();
  if (!Storage::Exists(Preferences::kFileName)) return;

  Result<std::string> text = Storage::Read(Preferences::kFileName);
  if (!text) {
    Log::Error("starting with empty preferences: {}", text.Error());
    return;
  }
  const Json root = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return SetAsideDamaged("not valid JSON");
  if (!root.is_object()) return SetAsideDamaged("not a JSON object");

  for (const auto& [key, json] : root.items()) {
    if (std::optional<Value> value = FromJson(json)) {
      state.values.emplace(key, std::move(*value));
    } else {
      Log::Error("{}: ignoring '{}', which is neither an int nor a string", Preferences::kFileName,
                 key);
    }
  }
}

// Takes the lock and makes sure the values belong to the current data folder.
class LoadedState {
 public:
  LoadedState() : state_(State()), lock_(state_.mutex) {
    if (!state_.loaded || state_.loadedFrom != Storage::DataFolder()) LoadLocked(state_);
  }
  std::map<std::string, Value, std::less<>>& Values() { return state_.values; }

 private:
  PreferencesState& state_;
  std::lock_guard<std::mutex> lock_;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  return LoadedState().Values().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  LoadedState loaded;
  const auto found = loaded.Values().find(key);
  if (found == loaded.Values().end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  LoadedState loaded;
  const auto found = loaded.Values().find(key);
  if (found == loaded.Values().end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  LoadedState().Values().insert_or_assign(std::string(key), Value(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  LoadedState().Values().insert_or_assign(std::string(key), Value(std::string(value)));
}

void Preferences::DeleteKey(std::string_view key) {
  LoadedState loaded;
  if (const auto found = loaded.Values().find(key); found != loaded.Values().end()) {
    loaded.Values().erase(found);
  }
}

void Preferences::DeleteAll() {
  LoadedState().Values().clear();
}

namespace {
Json ToJson(const std::map<std::string, Value, std::less<>>& values) {
  Json root = Json::object();
  for (const auto& [key, value] : values) {
    std::visit([&root, &key](const auto& held) { root[key] = held; }, value);
  }
  return root;
}
}  // namespace

nlohmann::json Preferences::Snapshot() {
  LoadedState loaded;
  return ToJson(loaded.Values());
}

Result<void> Preferences::Save() {
  // Holding the lock through the write keeps a slower, older save from landing last.
  LoadedState loaded;
  const Json root = ToJson(loaded.Values());
  // Invalid UTF-8 in a string must not throw; it is stored with replacement characters.
  return Storage::WriteAtomic(kFileName,
                              root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void Preferences::Reload() {
  PreferencesState& state = State();
  std::lock_guard lock(state.mutex);
  LoadLocked(state);
}

}  // namespace engine

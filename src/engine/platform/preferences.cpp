/*
 * Keeps int and string settings in one in-memory map behind a mutex and moves them to and from a
 * JSON file. Public methods other than Reload go through LoadedState, which takes the lock and
 * loads the map if nothing is loaded yet or the data folder has changed. Loading tries the file,
 * then its backup, and otherwise leaves the map empty. Setters touch memory only; Save turns the
 * map into JSON and hands it to Storage.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/excerpt.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/platform/json_text.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;
using Json = nlohmann::json;
using Values = std::map<std::string, Value, std::less<>>;

// The mutex guards the other three fields; loadedFrom is the data folder the values belong to.
struct PreferencesState {
  std::mutex mutex;
  bool loaded = false;
  std::filesystem::path loadedFrom;
  Values values;
};

PreferencesState& State() {
  static PreferencesState state;
  return state;
}

std::optional<Value> FromJson(const Json& json) {
  if (json.is_string()) return Value(json.get<std::string>());
  // Unsigned is tested first because is_number_integer is true for unsigned numbers too.
  // 3000000000 parses as unsigned, exceeds INT_MAX and gives nullopt instead of wrapping to a
  // negative int.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(INT_MAX)) return Value(static_cast<int>(number));
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return Value(static_cast<int>(number));
  }
  return std::nullopt;
}

// The entries of one copy of the file; entries of other types are skipped with a log line.
Result<Values> ParseValues(std::string_view text) {
  text = JsonText::WithoutByteOrderMark(text);
  if (std::optional<std::string> tooDeep = JsonText::NestingFault(text)) return Failure{*tooDeep};
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return Failure{"not valid JSON"};
  if (!root.is_object()) return Failure{"not a JSON object"};
  Values values;
  for (const auto& [key, json] : root.items()) {
    if (std::optional<Value> value = FromJson(json)) {
      values.emplace(key, std::move(*value));
    } else {
      // A skipped entry never enters the map, so the next Save writes the file without it.
      Log::Error("{}: ignoring '{}', which is neither an int nor a string", Preferences::kFileName,
                 Excerpt(key));
    }
  }
  return values;
}

// Moving the file also protects the backup: WriteAtomic makes the regular file under this name the
// new backup, so a damaged one left there would replace the good copy at the next Save.
void SetAsideDamaged(std::string_view why) {
  Result<std::filesystem::path> moved = Storage::MoveAside(Preferences::kFileName);
  if (moved) {
    Log::Error("{} is damaged ({}); kept it as {} and reading the backup", Preferences::kFileName,
               why, moved->filename().string());
  } else {
    Log::Error("{} is damaged ({}) and could not be moved aside: {}; reading the backup",
               Preferences::kFileName, why, moved.Error());
  }
}

// The backup WriteAtomic kept, for when the file itself is missing or damaged: losing the
// preferences loses the bought units and the first-run marker with them.
void LoadBackupLocked(PreferencesState& state) {
  std::error_code ignored;
  // No backup is normal on a first run, so this returns without logging. The error_code overload
  // reports false instead of throwing.
  if (!std::filesystem::is_regular_file(Storage::BackupPath(Preferences::kFileName), ignored)) {
    return;
  }
  Result<std::string> text = Storage::ReadBackup(Preferences::kFileName);
  if (!text) {
    Log::Error("starting with empty preferences: {}", text.Error());
    return;
  }
  Result<Values> values = ParseValues(*text);
  if (!values) {
    Log::Error("the backup of {} is damaged too ({}); starting with empty preferences",
               Preferences::kFileName, values.Error());
    return;
  }
  state.values = std::move(values).Value();
  Log::Info("Read {} from its backup", Preferences::kFileName);
}

// The caller must hold state.mutex.
void LoadLocked(PreferencesState& state) {
  state.values.clear();
  // Set before reading, so a failed load counts as loaded too; otherwise each later access would
  // read the file and log the failure again.
  state.loaded = true;
  state.loadedFrom = Storage::DataFolder();
  if (Storage::Exists(Preferences::kFileName)) {
    Result<std::string> text = Storage::Read(Preferences::kFileName);
    if (!text) {
      // Not the content's fault, so the file stays where it is.
      Log::Error("{}; reading the backup", text.Error());
    } else if (Result<Values> values = ParseValues(*text)) {
      state.values = std::move(values).Value();
      return;
    } else {
      SetAsideDamaged(values.Error());
    }
  }
  LoadBackupLocked(state);
}

// Takes the lock and makes sure the values belong to the current data folder.
class LoadedState {
 public:
  // The mutex is not recursive: a thread must not create a second LoadedState while one is alive.
  LoadedState() : state_(State()), lock_(state_.mutex) {
    if (!state_.loaded || state_.loadedFrom != Storage::DataFolder()) LoadLocked(state_);
  }
  // The reference may be used only while this object lives, since its destructor releases the
  // lock.
  Values& Entries() { return state_.values; }

 private:
  // Must stay declared before lock_, whose initialiser uses it.
  PreferencesState& state_;
  std::lock_guard<std::mutex> lock_;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  // The temporary lives until the end of the full expression, so the lock covers the look-up.
  return LoadedState().Entries().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  LoadedState loaded;
  const auto found = loaded.Entries().find(key);
  if (found == loaded.Entries().end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  LoadedState loaded;
  const auto found = loaded.Entries().find(key);
  if (found == loaded.Entries().end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  LoadedState().Entries().insert_or_assign(std::string(key), Value(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  LoadedState().Entries().insert_or_assign(std::string(key), Value(std::string(value)));
}

void Preferences::DeleteKey(std::string_view key) {
  LoadedState loaded;
  if (const auto found = loaded.Entries().find(key); found != loaded.Entries().end()) {
    // std::map::erase takes a string_view key only from C++23 on, hence the look-up and erasing by
    // iterator.
    loaded.Entries().erase(found);
  }
}

void Preferences::DeleteAll() {
  // The state still counts as loaded, so the old entries do not return from disk on the next
  // access.
  LoadedState().Entries().clear();
}

namespace {
Json ToJson(const std::map<std::string, Value, std::less<>>& values) {
  Json root = Json::object();
  for (const auto& entry : values) {
    std::visit([&root, &entry](const auto& held) { root[entry.first] = held; }, entry.second);
  }
  return root;
}
}  // namespace

nlohmann::json Preferences::Snapshot() {
  LoadedState loaded;
  return ToJson(loaded.Entries());
}

Result<void> Preferences::Save() {
  // Holding the lock through the write keeps a slower, older save from landing last.
  LoadedState loaded;
  // If the data folder changed since the last access, LoadedState has just reloaded, so this
  // writes the new folder's values and not unsaved ones from the old folder.
  const Json root = ToJson(loaded.Entries());
  // Invalid UTF-8 in a string must not throw; it is stored with replacement characters.
  return Storage::WriteAtomic(kFileName,
                              root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

void Preferences::Reload() {
  // Locks directly because LoadedState could load the file itself first, and LoadLocked would then
  // read it a second time.
  PreferencesState& state = State();
  std::lock_guard lock(state.mutex);
  LoadLocked(state);
}

}  // namespace engine

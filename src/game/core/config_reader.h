#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/enum_names.h"

// Private to the configuration loader: strict reading of designer JSON with a fault list.

namespace game::config {

using Json = nlohmann::json;

// The faults of one file, each "<file>: <json path>: <reason>". Only the first kMaxShown are
// kept; the rest are counted.
class Faults {
 public:
  static constexpr std::size_t kMaxShown = 10;

  explicit Faults(std::string file) : file_(std::move(file)) {}

  void Add(std::string_view path, std::string_view reason);
  // A fault of the file as a whole (unreadable, not JSON).
  void AddToFile(std::string_view reason);
  bool Any() const { return count_ > 0; }
  std::vector<std::string> Messages() const;

 private:
  std::string file_;
  std::vector<std::string> shown_;
  std::size_t count_ = 0;
};

// JSON pointer of a member or an element under path.
std::string ChildPath(std::string_view path, std::string_view key);
std::string ChildPath(std::string_view path, std::size_t index);

// Parses text, reporting a syntax error with its line and column, and every member name that
// occurs twice in one object (the parser would silently keep the last).
std::optional<Json> ParseJson(std::string_view text, Faults& faults);

// No designer number goes beyond this: a health, a speed or a price a billion times the unit is
// no play anyone designs, and the game's sums and products of such values stay far from an
// int's or a float's limit.
inline constexpr double kMaxDesignerNumber = 1e9;

// Allowed values of a number: [min, max], or (min, max] when minOpen. AtLeast and Above stop at
// kMaxDesignerNumber.
struct Limits {
  double min;
  double max;
  bool minOpen = false;
};
Limits AtLeast(double min);
Limits Above(double min);
Limits Between(double min, double max);

enum class TextRule {
  Any,
  NonEmpty,
  // A factory name the scene resolves: lower-case letters, digits, '_' and '/'
  // ("unit/stone_clubman").
  Template,
  // An asset path of a picture: relative, no "..", ending in ".svg" or ".png".
  Sprite,
  // A plain file name inside the data folder.
  FileName,
  // An address the game may open outside itself, https and nothing else; empty for none.
  HttpsAddress,
};

// One JSON object being read into a record. Every member asked for is required; members never
// asked for are reported as unknown by Finish().
class ObjectReader {
 public:
  ObjectReader(Faults& faults, const Json& json, std::string path);

  bool IsObject() const { return isObject_; }
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view key) const { return ChildPath(path_, key); }
  Faults& faults() const { return faults_; }

  // The member, or nullptr after reporting it missing.
  const Json* Find(std::string_view key);
  void Finish();

  void Int(std::string_view key, int& out, Limits limits);
  void Float(std::string_view key, float& out, Limits limits);
  void Bool(std::string_view key, bool& out);
  void Text(std::string_view key, std::string& out, TextRule rule);

  // By the name table of E, or by the value's number.
  template <typename E>
  void Enum(std::string_view key, E& out, std::string_view type) {
    if (const Json* member = Find(key)) ReadEnum(faults_, *member, PathOf(key), out, type);
  }

  template <typename T, typename Fill>
  void Object(std::string_view key, T& out, Fill fill) {
    if (const Json* member = Find(key)) ReadObject(faults_, *member, PathOf(key), out, fill);
  }

  // An array with at least minCount elements; readElement(json, path, element) reads one.
  template <typename T, typename ReadElement>
  void Array(std::string_view key, std::vector<T>& out, std::size_t minCount,
             ReadElement readElement) {
    if (const Json* member = Find(key)) {
      ReadArray(faults_, *member, PathOf(key), out, minCount, readElement);
    }
  }

  template <typename T, typename Fill>
  static void ReadObject(Faults& faults, const Json& json, std::string path, T& out, Fill fill) {
    ObjectReader reader(faults, json, std::move(path));
    if (!reader.IsObject()) return;
    fill(reader, out);
    reader.Finish();
  }

  template <typename T, typename ReadElement>
  static void ReadArray(Faults& faults, const Json& json, const std::string& path,
                        std::vector<T>& out, std::size_t minCount, ReadElement readElement) {
    if (!CheckArray(faults, json, path, minCount)) return;
    out.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) readElement(json[i], ChildPath(path, i), out[i]);
  }

  static void ReadInt(Faults& faults, const Json& json, const std::string& path, int& out,
                      Limits limits);
  static void ReadText(Faults& faults, const Json& json, const std::string& path, std::string& out,
                       TextRule rule);

  template <typename E>
  static void ReadEnum(Faults& faults, const Json& json, const std::string& path, E& out,
                       std::string_view type) {
    if (json.is_string()) {
      if (const std::optional<E> named = FromName<E>(json.get<std::string>())) {
        out = *named;
        return;
      }
    }
    for (const EnumName<E>& entry : EnumNames<E>::kTable) {
      if (json.is_number_integer() && json == static_cast<int>(entry.value)) {
        out = entry.value;
        return;
      }
    }
    std::string allowed;
    for (const EnumName<E>& entry : EnumNames<E>::kTable) {
      if (!allowed.empty()) allowed += ", ";
      allowed += entry.name;
    }
    faults.Add(path,
               Describe(json) + " is not a valid " + std::string(type) + " (" + allowed + ")");
  }

  // "the string \"x\"", "1.5", "an array" …, for fault messages.
  static std::string Describe(const Json& json);

 private:
  static bool CheckArray(Faults& faults, const Json& json, const std::string& path,
                         std::size_t minCount);

  Faults& faults_;
  const Json& json_;
  std::string path_;
  bool isObject_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace game::config

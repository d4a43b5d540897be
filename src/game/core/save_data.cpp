/*
 * Turns the save record into JSON text and back by walking the member tables, so no function here
 * names the record's members one by one. Writing goes through the Write overloads, which call each
 * other for the list of cards. Reading goes through ParseObject, which yields a JSON object or a
 * fault, then ReadMembers, which fills a default record, collects a fault for each value that does
 * not read and migrates the result. FromJson and Salvage share that path and differ only in what
 * they do with the faults: the first refuses the record, the second hands it over with them.
 */
#include "game/core/save_data.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/char_conv.h"
#include "engine/platform/excerpt.h"
#include "engine/platform/json_text.h"
#include "game/core/save_member.h"
#include "game/core/save_migration.h"

namespace game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Cards = SaveCards;

// The double whose shortest text is the float's shortest text ("0.1", not
// "0.10000000149011612"), when that double still reads back as the same float.
double ShortestDouble(float value) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(value)) return 0;
  char text[32];
  const std::to_chars_result written = engine::ToChars(text, text + sizeof text, value);
  double shortest = 0;
  const std::from_chars_result read = engine::FromChars(text, written.ptr, shortest);
  // For 0.1f the text is "0.1", which reads as the double 0.1 and narrows to the same float, so
  // 0.1 is written. Otherwise the plain widening below is used, which is exact but may print more
  // digits.
  if (read.ec == std::errc() && static_cast<float>(shortest) == value) return shortest;
  return static_cast<double>(value);
}

// Declared ahead because the record template calls it for a member that is a list of cards, while
// its own body calls that template for each card.
OrderedJson Write(const Cards& cards);

template <typename Record>
OrderedJson Write(const Record& record, const auto& members) {
  // An ordered object keeps members in the order they are added, here the table's; a plain
  // nlohmann object would sort them by name.
  OrderedJson json = OrderedJson::object();
  for (const SaveMemberOf<Record>& member : members) {
    std::visit(
        [&](const auto& m) {
          const auto& value = record.*m.field;
          // The branches are chosen at compile time for each member's type, so a list of cards is
          // never handed to the plain assignment in the last one.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            json[m.name] = ShortestDouble(value);
          } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Cards>) {
            json[m.name] = Write(value);
          } else {
            json[m.name] = value;
          }
        },
        member);
  }
  return json;
}

OrderedJson Write(const Cards& cards) {
  OrderedJson array = OrderedJson::array();
  for (const BonusCardInGameData& card : cards) array.push_back(Write(card, CardMembers()));
  return array;
}

// The record's numbers and flags have no initializers of their own, so a new SaveData is fully
// defined only because this visits each row of the table.
template <typename Record>
void ApplyDefaults(Record& record, const auto& members) {
  for (const SaveMemberOf<Record>& member : members)
    std::visit([&](const auto& m) { record.*m.field = m.fallback; }, member);
}

std::string Describe(const Json& json) {
  if (json.is_object()) return "an object";
  if (json.is_array()) return "an array";
  // Invalid UTF-8 is replaced instead of throwing, so describing a bad value cannot itself fail on
  // its text.
  return engine::Excerpt(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Reads the members of one object against a member table. A missing member keeps what the record
// holds (its default); a member that does not read keeps it too, and is noted in faults as
// "<path>: <reason>".
class TolerantReader {
 public:
  explicit TolerantReader(std::vector<std::string>& faults) : faults_(faults) {}

  template <typename Record>
  void Read(const Json& object, const std::string& path, Record& record, const auto& members) {
    for (const SaveMemberOf<Record>& member : members) {
      std::visit(
          [&](const auto& m) {
            const auto found = object.find(m.name);
            if (found == object.end()) return;
            ReadValue(*found, fmt::format("{}/{}", path, m.name), record.*m.field);
          },
          member);
    }
  }

 private:
  void ReadValue(const Json& json, const std::string& path, int& out) {
    if (json.is_number_integer()) {
      // The parser stores non-negative integers as unsigned, and those are compared as unsigned:
      // read as signed, one above the signed 64-bit range would turn negative. So 3000000000 is a
      // fault here, not a wrapped int, and 5.0 is one too because it is not an integer.
      const bool fits =
          json.is_number_unsigned()
              ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
              : json.get<std::int64_t>() >= INT_MIN && json.get<std::int64_t>() <= INT_MAX;
      if (fits) {
        out = json.get<int>();
        return;
      }
    }
    Fault(path, "expected an int", json);
  }

  void ReadValue(const Json& json, const std::string& path, float& out) {
    // Integers are accepted as well, so 3 reads as 3.0f. The size is checked as a double before
    // narrowing: 1e39 is a valid double but beyond the float range, and becomes a fault.
    if (json.is_number() && std::fabs(json.get<double>()) <= static_cast<double>(FLT_MAX)) {
      out = json.get<float>();
      return;
    }
    Fault(path, "expected a float", json);
  }

  void ReadValue(const Json& json, const std::string& path, bool& out) {
    if (json.is_boolean()) {
      out = json.get<bool>();
      return;
    }
    Fault(path, "expected true or false", json);
  }

  void ReadValue(const Json& json, const std::string& path, std::string& out) {
    if (json.is_string()) {
      out = json.get<std::string>();
      return;
    }
    Fault(path, "expected a string", json);
  }

  void ReadValue(const Json& json, const std::string& path, Cards& out) {
    if (!json.is_array()) {
      Fault(path, "expected an array", json);
      return;
    }
    // Cleared only once the value is known to be an array; any other value leaves the list as it
    // was.
    out.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
      const Json& element = json[i];
      // The index is the element's place in the file, not in out. If element 1 is skipped, the
      // next one is still reported as 2 although it lands at place 1.
      const std::string elementPath = fmt::format("{}/{}", path, i);
      if (!element.is_object()) {
        Fault(elementPath, "expected an object", element);
        continue;
      }
      // Each card starts from its own defaults, so one with a faulty member is still added, with
      // the default in that member's place.
      BonusCardInGameData card;
      Read(element, elementPath, card, CardMembers());
      out.push_back(std::move(card));
    }
  }

  void Fault(const std::string& path, std::string_view expected, const Json& found) {
    faults_.push_back(fmt::format("{}: {}, found {}", path, expected, Describe(found)));
  }

  std::vector<std::string>& faults_;
};

// The text as a JSON object, or the fault that keeps it from being one.
engine::Result<Json> ParseObject(std::string_view text) {
  if (text.size() > SaveData::kMaxFileBytes) {
    return engine::Failure{fmt::format("{} bytes, above the {} a save may hold", text.size(),
                                       SaveData::kMaxFileBytes)};
  }
  text = engine::JsonText::WithoutByteOrderMark(text);
  // Checked before parsing, so text that nests too deeply never reaches the parser.
  if (std::optional<std::string> tooDeep = engine::JsonText::NestingFault(text)) {
    return engine::Failure{*tooDeep};
  }
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    std::string_view message = error.what();
    // The library's messages start with a bracketed identifier, as in
    // "[json.exception.parse_error.101] parse error"; the cut leaves the part after it. A message
    // without one is kept whole.
    if (const std::size_t end = message.find("] "); end != std::string_view::npos) {
      message.remove_prefix(end + 2);
    }
    return engine::Failure{fmt::format("not valid JSON: {}", message)};
  }
  if (!root.is_object()) {
    return engine::Failure{fmt::format("expected a JSON object, found {}", Describe(root))};
  }
  return root;
}

SaveData::Salvaged ReadMembers(const Json& root) {
  SaveData::Salvaged read;
  // The empty root path makes a top-level member read as "/coinsCount" in the faults.
  TolerantReader(read.fellBack).Read(root, "", read.data, SaveMembers());
  // Records from before the format had a version lack the member, unlike a new record.
  MigrateSave(read.data, root.contains("saveVersion") ? read.data.saveVersion : 0);
  return read;
}

}  // namespace

SaveData::SaveData() {
  ApplyDefaults(*this, SaveMembers());
}

std::string SaveData::ToJson() const {
  // Names come from the configuration; a broken UTF-8 sequence must not make saving throw.
  return Write(*this, SaveMembers()).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

engine::Result<SaveData> SaveData::FromJson(std::string_view text) {
  engine::Result<Json> root = ParseObject(text);
  if (!root) return engine::Failure{root.Error()};
  Salvaged read = ReadMembers(*root);
  // The first fault, in table order, stands for them all; the partly read record is dropped.
  if (!read.fellBack.empty()) return engine::Failure{std::move(read.fellBack.front())};
  return std::move(read.data);
}

std::optional<SaveData::Salvaged> SaveData::Salvage(std::string_view text) {
  engine::Result<Json> root = ParseObject(text);
  if (!root) return std::nullopt;
  return ReadMembers(*root);
}

}  // namespace game

/*
 * Turns designer JSON text into typed record fields and gathers faults as it goes instead of
 * stopping at the first. ParseJson yields the document; an ObjectReader then wraps one object of
 * it, fetches members by key, checks their type and limits, and assigns a scalar only when it
 * passes, so a refused value leaves the output as it was. Readers of one file share its Faults by
 * reference, and a record is good only if that list is still empty at the end. Find notes each key
 * asked for, which is why Finish must come after the last read.
 */
#include "game/core/config_reader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/excerpt.h"
#include "engine/platform/json_text.h"
#include "engine/platform/web_link.h"

namespace game::config {
namespace {

// Escapes a key for a JSON pointer, so that a '/' inside a name is not taken for a step down.
// Going character by character keeps the '~' of a fresh "~1" from being escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string EscapePointerToken(std::string_view key) {
  std::string escaped;
  escaped.reserve(key.size());
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Why value is outside limits: a range from AtLeast or Above names only the end it crossed.
std::string DescribeLimits(const Limits& limits, double value) {
  // A max equal to kMaxDesignerNumber marks a one-sided range. For Above(0), -3 gives "must be
  // above 0", while two billion is told only the upper end.
  if (limits.max != kMaxDesignerNumber) {
    return fmt::format("must be between {} and {}", limits.min, limits.max);
  }
  if (value > limits.max) return fmt::format("must be at most {}", limits.max);
  return fmt::format("must be {} {}", limits.minOpen ? "above" : "at least", limits.min);
}

bool Within(double value, const Limits& limits) {
  // The lower end is the only difference between the two kinds of range: 0 fails Above(0) but
  // passes AtLeast(0).
  if (limits.minOpen ? value <= limits.min : value < limits.min) return false;
  return value <= limits.max;
}

bool IsTemplateName(std::string_view text) {
  if (text.empty() || text.front() == '/' || text.back() == '/') return false;
  for (char c : text) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    if (!allowed) return false;
  }
  // With slashes at both ends already refused, this leaves no empty segment: "unit/stone_clubman"
  // passes, "unit//stone" does not.
  return text.find("//") == std::string_view::npos;
}

bool IsSpriteName(std::string_view text) {
  if (text.empty() || text.front() == '/' || text.find('\\') != std::string_view::npos)
    return false;
  // Checks each part between slashes, so "ui/../a.png" fails on its second part. The <= gives a
  // trailing slash one more round with an empty part, which is refused; after the last part, start
  // is size + 1 and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return text.ends_with(".svg") || text.ends_with(".png");
}

bool IsFileName(std::string_view text) {
  return !text.empty() && text != "." && text != ".." && text.find('/') == std::string_view::npos &&
         text.find('\0') == std::string_view::npos;
}

// The words follow the quoted value in ReadText's message. Any cannot fail, so it has none.
std::string_view RuleReason(TextRule rule) {
  switch (rule) {
    case TextRule::Any:
      return "";
    case TextRule::NonEmpty:
      return "must not be empty";
    case TextRule::Template:
      return "must be a template name of lower-case letters, digits, '_' and '/'";
    case TextRule::Sprite:
      return "must be a relative picture path ending in .svg or .png";
    case TextRule::FileName:
      return "must be a plain file name";
    case TextRule::HttpsAddress:
      return "must be empty or an https address";
  }
  return "";
}

bool Follows(std::string_view text, TextRule rule) {
  switch (rule) {
    case TextRule::Any:
      return true;
    case TextRule::NonEmpty:
      return !text.empty();
    case TextRule::Template:
      return IsTemplateName(text);
    case TextRule::Sprite:
      return IsSpriteName(text);
    case TextRule::FileName:
      return IsFileName(text);
    case TextRule::HttpsAddress:
      // Empty means no address and is accepted before the link check is asked.
      return text.empty() || engine::WebLink::IsOpenable(text);
  }
  // Reached only by a value outside the enum, which refuses the text.
  return false;
}

// Tracks where the parser is, so a repeated member can be named by its path.
class DuplicateKeyFinder {
 public:
  explicit DuplicateKeyFinder(Faults& faults) : faults_(faults) {}

  // Called by the parser for each event, in document order. The last frame is the innermost open
  // object or array, and a key event stores the name before its value starts, so NextPath can use
  // it.
  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        Push(false);
        break;
      case Json::parse_event_t::array_start:
        Push(true);
        break;
      case Json::parse_event_t::value:
        NextPath();
        // Called only to step the index: in [1, {"a": 2}] the object gets the path "/1" because
        // the number before it was counted.
        break;
      case Json::parse_event_t::key: {
        Frame& frame = frames_.back();
        frame.key = parsed.get<std::string>();
        // insert reports false for a name this object already holds. Parsing goes on, so later
        // repeats are found too.
        if (!frame.keys.insert(frame.key).second) {
          faults_.Add(ChildPath(frame.path, frame.key), "member given twice");
        }
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        frames_.pop_back();
        break;
    }
    // Returning false would drop the value from the parsed document.
    return true;
  }

 private:
  // One open object or array. nextIndex serves arrays; key and keys serve objects.
  struct Frame {
    std::string path;
    bool isArray = false;
    std::size_t nextIndex = 0;
    std::string key;
    std::set<std::string, std::less<>> keys;
  };

  void Push(bool isArray) {
    Frame frame;
    // Must run before push_back, since it reads the parent's frame and steps the parent's index.
    frame.path = NextPath();
    frame.isArray = isArray;
    frames_.push_back(std::move(frame));
  }

  // The path of the value that starts now.
  std::string NextPath() {
    if (frames_.empty()) return "";
    Frame& frame = frames_.back();
    return frame.isArray ? ChildPath(frame.path, frame.nextIndex++)
                         : ChildPath(frame.path, frame.key);
  }

  Faults& faults_;
  std::vector<Frame> frames_;
};

}  // namespace

// Counts even when the list is full, so Any and Messages still know of faults that are not kept.
void Faults::Add(std::string_view path, std::string_view reason) {
  ++count_;
  if (shown_.size() < kMaxShown) {
    // A path names members of the file, and a member's name can be anything.
    shown_.push_back(fmt::format("{}: {}: {}", file_,
                                 path.empty() ? "(top level)" : engine::Excerpt(path), reason));
  }
}

void Faults::AddToFile(std::string_view reason) {
  ++count_;
  if (shown_.size() < kMaxShown) shown_.push_back(fmt::format("{}: {}", file_, reason));
}

// With 12 faults this returns ten lines and "2 more faults not shown"; with none, an empty list.
std::vector<std::string> Faults::Messages() const {
  std::vector<std::string> messages = shown_;
  if (count_ > shown_.size()) {
    messages.push_back(fmt::format("{}: {} more faults not shown", file_, count_ - shown_.size()));
  }
  return messages;
}

std::string ChildPath(std::string_view path, std::string_view key) {
  return fmt::format("{}/{}", path, EscapePointerToken(key));
}

std::string ChildPath(std::string_view path, std::size_t index) {
  return fmt::format("{}/{}", path, index);
}

// A repeated member is only recorded as a fault and the document is still returned, so the caller
// must look at faults.Any() as well as the result. Nesting is checked first, so text that is too
// deep never reaches the parser.
std::optional<Json> ParseJson(std::string_view text, Faults& faults) {
  text = engine::JsonText::WithoutByteOrderMark(text);
  if (std::optional<std::string> tooDeep = engine::JsonText::NestingFault(text)) {
    faults.AddToFile(*tooDeep);
    return std::nullopt;
  }
  DuplicateKeyFinder finder(faults);
  try {
    return Json::parse(text, std::ref(finder));
  } catch (const Json::exception& error) {
    // what() starts with "[json.exception.parse_error.101] ", which says nothing to a designer.
    std::string_view message = error.what();
    if (const std::size_t end = message.find("] "); end != std::string_view::npos) {
      message.remove_prefix(end + 2);
    }
    faults.AddToFile(fmt::format("not valid JSON: {}", message));
    return std::nullopt;
  }
}

Limits AtLeast(double min) {
  return Limits{min, kMaxDesignerNumber};
}

Limits Above(double min) {
  return Limits{min, kMaxDesignerNumber, true};
}

Limits Between(double min, double max) {
  return Limits{min, max};
}

// Keeps references to json and faults, so both must outlive the reader. A value that is no object
// is reported once here; Find and Finish then stay silent rather than add a fault per member.
ObjectReader::ObjectReader(Faults& faults, const Json& json, std::string path)
    : faults_(faults), json_(json), path_(std::move(path)), isObject_(json.is_object()) {
  if (!isObject_) faults_.Add(path_, "expected an object, found " + Describe(json));
}

// The pointer leads into the document and lives no longer than it does.
const Json* ObjectReader::Find(std::string_view key) {
  asked_.emplace(key);
  if (!isObject_) return nullptr;
  const auto found = json_.find(key);
  if (found == json_.end()) {
    faults_.Add(PathOf(key), "missing member");
    return nullptr;
  }
  return &*found;
}

// A member that the fill code skips under some condition was never asked for, so it is reported
// here as unknown.
void ObjectReader::Finish() {
  if (!isObject_) return;
  for (const auto& [key, value] : json_.items()) {
    if (!asked_.contains(key)) faults_.Add(PathOf(key), "unknown member");
  }
}

void ObjectReader::Int(std::string_view key, int& out, Limits limits) {
  if (const Json* member = Find(key)) ReadInt(faults_, *member, PathOf(key), out, limits);
}

void ObjectReader::Float(std::string_view key, float& out, Limits limits) {
  const Json* member = Find(key);
  if (!member) return;
  const std::string path = PathOf(key);
  if (!member->is_number()) {
    faults_.Add(path, "expected a number, found " + Describe(*member));
    return;
  }
  const double value = member->get<double>();
  // Comes before the range check because casting a double beyond float's range is undefined,
  // however wide the caller's limits are.
  if (std::fabs(value) > FLT_MAX) {
    faults_.Add(path, fmt::format("{} is too large", value));
  } else if (!Within(value, limits)) {
    faults_.Add(path, fmt::format("{} {}", value, DescribeLimits(limits, value)));
  } else {
    out = static_cast<float>(value);
  }
}

void ObjectReader::Bool(std::string_view key, bool& out) {
  const Json* member = Find(key);
  if (!member) return;
  if (member->is_boolean()) {
    out = member->get<bool>();
  } else {
    faults_.Add(PathOf(key), "expected true or false, found " + Describe(*member));
  }
}

void ObjectReader::Text(std::string_view key, std::string& out, TextRule rule) {
  if (const Json* member = Find(key)) ReadText(faults_, *member, PathOf(key), out, rule);
}

void ObjectReader::ReadInt(Faults& faults, const Json& json, const std::string& path, int& out,
                           Limits limits) {
  // The test is on how the number is written: 1.0 is parsed as a float and refused.
  if (!json.is_number_integer()) {
    faults.Add(path, "expected an integer, found " + Describe(json));
    return;
  }
  // Read as signed 64 bits: a negative count must fail its range check, not wrap to a huge
  // unsigned value.
  const std::int64_t value =
      json.is_number_unsigned()
          ? static_cast<std::int64_t>(std::min<std::uint64_t>(json.get<std::uint64_t>(), INT64_MAX))
          : json.get<std::int64_t>();
  // Narrowing the range to int's own makes the final cast lossless whatever limits the caller
  // gives. The message still uses the caller's limits.
  const Limits bounded{std::max(limits.min, double{INT_MIN}), std::min(limits.max, double{INT_MAX}),
                       limits.minOpen};
  if (!Within(static_cast<double>(value), bounded)) {
    // Quotes the JSON number itself, since value may have been capped at INT64_MAX.
    faults.Add(path, fmt::format("{} {}", Describe(json),
                                 DescribeLimits(limits, static_cast<double>(value))));
    return;
  }
  out = static_cast<int>(value);
}

void ObjectReader::ReadText(Faults& faults, const Json& json, const std::string& path,
                            std::string& out, TextRule rule) {
  if (!json.is_string()) {
    faults.Add(path, "expected a string, found " + Describe(json));
    return;
  }
  const std::string& text = json.get_ref<const std::string&>();
  if (!Follows(text, rule)) {
    faults.Add(path, fmt::format("{} {}", Describe(json), RuleReason(rule)));
    return;
  }
  out = text;
}

std::string ObjectReader::Describe(const Json& json) {
  switch (json.type()) {
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::null:
      return "null";
    default:
      // By default dump throws on bytes that are not UTF-8; replace keeps the making of a fault
      // message from failing.
      return engine::Excerpt(json.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

// ReadArray calls this before it resizes, so a refused array leaves the vector untouched. A
// minCount of 0 lets an empty array pass.
bool ObjectReader::CheckArray(Faults& faults, const Json& json, const std::string& path,
                              std::size_t minCount) {
  if (!json.is_array()) {
    faults.Add(path, "expected an array, found " + Describe(json));
    return false;
  }
  if (json.size() < minCount) {
    faults.Add(path,
               fmt::format("needs at least {} {}", minCount, minCount == 1 ? "entry" : "entries"));
    return false;
  }
  return true;
}

}  // namespace game::config

/*
 * Readies JSON text for parsing and copies parsed values into ordered ones. WithoutByteOrderMark
 * returns a view into its argument and NestingFault only scans, so a caller can strip, check and
 * then parse the same buffer without copying it. Nothing here keeps state between calls.
 */
#include "engine/platform/json_text.h"

#include <fmt/format.h>
#include <cstdint>

namespace engine {

std::string_view JsonText::WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  return text;
}

std::optional<std::string> JsonText::NestingFault(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      // The character after a backslash is consumed unseen, so in "a\"[" the inner quote does not
      // end the string and the bracket is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Depth equal to maxDepth passes: with maxDepth 2, "[[[" is reported at byte 2.
      if (++depth > maxDepth) {
        return fmt::format("nested deeper than {} levels at byte {}", maxDepth, at);
      }
    } else if (c == ']' || c == '}') {
      // Unbalanced closers are the parser's to report.
      if (depth > 0) --depth;
    }
  }
  return std::nullopt;
}

nlohmann::ordered_json JsonText::Ordered(const nlohmann::json& json) {
  if (json.is_object()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto& members = out.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(json.size());
    // The source's keys are unique already, so each member is appended without a look-up.
    for (auto it = json.begin(); it != json.end(); ++it)
      members.emplace_back(it.key(), Ordered(*it));
    return out;
  }
  if (json.is_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const nlohmann::json& element : json) out.push_back(Ordered(element));
    return out;
  }
  switch (json.type()) {
    case nlohmann::json::value_t::string:
      return json.get_ref<const std::string&>();
    case nlohmann::json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::json::value_t::number_integer:
      return json.get<std::int64_t>();
    // Kept apart from signed integers so that values above INT64_MAX survive.
    case nlohmann::json::value_t::number_unsigned:
      return json.get<std::uint64_t>();
    case nlohmann::json::value_t::number_float:
      return json.get<double>();
    // Null lands here, and so would binary or discarded values.
    default:
      return nullptr;
  }
}

}  // namespace engine

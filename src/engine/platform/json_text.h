#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Checks run on JSON text before it reaches the parser, shared by every reader of the game's
// files (designer data, saves, preferences).
class JsonText {
 public:
  // Deeper than any real file of the game; a parser handed a file of nothing but brackets would
  // spend memory on every level.
  static constexpr int kMaxDepth = 64;

  // The text without a leading UTF-8 byte-order mark, which some editors put there.
  static std::string_view WithoutByteOrderMark(std::string_view text);

  // Why text nests arrays and objects deeper than maxDepth ("nested deeper than 64 levels at
  // byte 130"), or nullopt when it does not. Brackets inside strings do not count.
  static std::optional<std::string> NestingFault(std::string_view text, int maxDepth = kMaxDepth);

  // The same value with its members in the source's (sorted) order, built in linear time: an
  // ordered_json looks every key up as it inserts it, which takes minutes at 200,000 keys.
  static nlohmann::ordered_json Ordered(const nlohmann::json& json);
};

}  // namespace engine

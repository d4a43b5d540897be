/*
 * Scans raw JSON text without building anything from it: one function trims a leading mark, the
 * other keeps a running count of open brackets.
 */
#include "engine/platform/json_text.h"

#include <fmt/format.h>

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
      // With maxDepth 2, "[[[" stops at byte 2.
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

}  // namespace engine

// Automation scripts as anyone could type them: the parser must accept them or name the faulty
// line, never crash or hang, and quote no more of the line than an error line should.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Result<app::Script> script = app::ParseScript(text);
  if (!script && !script.Error().starts_with("script:")) std::abort();
  // Two quoted excerpts of 80 characters with their sizes, and the words around them.
  if (!script && script.Error().size() > 600) std::abort();
  return 0;
}

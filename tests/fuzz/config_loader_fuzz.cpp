// Designer files as any editor, merge or disk fault could leave them: each reader must come back
// with the record or with its faults, never crash, hang or run out of memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/config_loader.h"

namespace {

// The number of ages in the shipped core.json, so scene.json's per-age records are checked too.
constexpr std::size_t kShippedAgeCount = 5;

// A refused file names itself on every fault line and shows at most ten faults, then the count
// of the rest on one more line.
template <typename T>
void CheckFaults(const game::ConfigResult<T>& result, std::string_view file) {
  if (result) return;
  const auto& errors = result.Errors();
  if (errors.empty() || errors.size() > 11) std::abort();
  for (const std::string& error : errors) {
    if (!error.starts_with(file)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckFaults(game::ConfigLoader::ReadCore(text), "core.json: ");
  CheckFaults(game::ConfigLoader::ReadScene(text, std::nullopt), "scene.json: ");
  CheckFaults(game::ConfigLoader::ReadScene(text, kShippedAgeCount), "scene.json: ");
  CheckFaults(game::ConfigLoader::ReadServices(text), "services.json: ");
  return 0;
}

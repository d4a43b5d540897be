/*
 * Looks for graphics device nodes under /dev; the browser build has none to look for and answers
 * yes.
 */
#include "engine/platform/gpu_probe.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

#ifdef __EMSCRIPTEN__

bool MayHaveGpu() {
  return true;
}

#else

bool MayHaveGpu() {
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return true;
  // If /dev/dri cannot be opened, the iterator starts at its end.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
}

#endif

}  // namespace engine

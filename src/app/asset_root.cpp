#include "app/asset_root.h"

#include <system_error>

namespace app {

#ifdef __EMSCRIPTEN__

// The page's file system has no /proc: the program sits at its root, the asset package beside it
// in /assets.
std::filesystem::path ExecutablePath() {
  return "/epoch-lanes";
}

#else

std::filesystem::path ExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

#endif

std::optional<std::filesystem::path> FindAssetRoot(const std::filesystem::path& executable) {
  const auto dir = executable.parent_path();
  // The folder beside the binary comes first, so it wins when both exist.
  for (const auto& candidate : {dir / "assets", dir / ".." / "share" / "epoch-lanes" / "assets"}) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) {
      return std::filesystem::weakly_canonical(candidate, error);
    }
  }
  return std::nullopt;
}

}  // namespace app

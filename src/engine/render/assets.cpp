/*
 * Turns asset names into file paths under one process-wide root.
 */
#include "engine/render/assets.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

void Assets::SetRoot(std::string root) {
  root_ = std::move(root);
}

std::string Assets::Path(std::string_view relative) {
  const std::filesystem::path path(relative);
  if (path.is_absolute() || root_.empty()) return path.string();
  return (std::filesystem::path(root_) / path).string();
}

std::string Assets::SoundPath(std::string_view name) {
  const std::string stem = Path("sound/" + std::string(name));
  std::error_code error;
  // The error_code overload answers false for a missing file instead of throwing. The .wav name is
  // then returned without a check that it exists.
  if (std::filesystem::is_regular_file(stem + ".ogg", error)) return stem + ".ogg";
  return stem + ".wav";
}

}  // namespace engine

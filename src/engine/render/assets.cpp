/*
 * Joins relative asset names to one process-wide root; while that is empty, names stay relative to
 * the working directory.
 */
#include "engine/render/assets.h"

#include <filesystem>

namespace engine {

void Assets::SetRoot(std::string root) {
  root_ = std::move(root);
}

std::string Assets::Path(std::string_view relative) {
  const std::filesystem::path path(relative);
  if (path.is_absolute() || root_.empty()) return path.string();
  return (std::filesystem::path(root_) / path).string();
}

}  // namespace engine

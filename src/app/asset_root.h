#pragma once

#include <filesystem>
#include <optional>

namespace app {

// The running binary, read from /proc/self/exe; empty when the link cannot be read.
std::filesystem::path ExecutablePath();

// The assets folder that belongs to the binary at executable: "<dir>/assets" in a build tree,
// "<dir>/../share/epoch-lanes/assets" in an installed tree, whatever the working folder.
std::optional<std::filesystem::path> FindAssetRoot(const std::filesystem::path& executable);

}  // namespace app

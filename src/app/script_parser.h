#pragma once

#include <filesystem>
#include <string_view>

#include "app/script_command.h"
#include "engine/platform/result.h"

namespace app {

// Reads a whole automation script: one command a line; blank lines and "#" comments (at the start
// of a line or after a blank) are skipped. The failure reads "script:<line>: <reason>" for the
// first faulty line.
engine::Result<Script> ParseScript(std::string_view text);

// ParseScript on the file's contents ("-" reads the standard input); an unreadable file fails
// with "script: cannot read ...". A leading UTF-8 byte-order mark is skipped.
engine::Result<Script> LoadScript(const std::filesystem::path& file);

}  // namespace app

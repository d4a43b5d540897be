#pragma once

#include <filesystem>

namespace synth {

// Validates every generated sound in a folder (format, length, level, DC, clean edges or a
// seamless loop), prints one line per file and returns the number of faults.
int CheckSounds(const std::filesystem::path& folder);

}  // namespace synth

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What an error line quotes of an outside input (a name, a value, a command): at most the first
// `limit` characters, never cut inside a UTF-8 sequence, so a 50 MB name cannot flood the log.
// A longer text ends in "..." and its full size: "abc... (52428800 bytes)".
std::string Excerpt(std::string_view text, std::size_t limit = 80);

}  // namespace engine

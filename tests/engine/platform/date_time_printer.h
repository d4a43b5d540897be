#pragma once

#include <ostream>

#include <fmt/format.h>

#include "engine/platform/date_time.h"

namespace engine {

// Lets GoogleTest show DateTime values in failure messages.
inline void PrintTo(const DateTime& value, std::ostream* out) {
  *out << fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", value.year, value.month, value.day,
                      value.hour, value.minute, value.second);
}

}  // namespace engine

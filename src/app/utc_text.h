#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/clock.h"

namespace app {

// Reads an ISO 8601 UTC instant to the second, "2026-12-23T10:00:00Z". Impossible dates, times
// the game clock cannot hold (see Clock::kEarliest, kLatest) and any other form (offsets,
// fractions, missing "Z") give nullopt.
std::optional<engine::Clock::TimePoint> ParseUtc(std::string_view text);

}  // namespace app

#pragma once

#include <filesystem>
#include <string>

#include "progress_table.h"

namespace chart {

// Draws the campaign of every seed as two step plots over the battles played, locations
// completed above and the player's age below, one colour a seed, and saves it as a PNG. False,
// with the reason in error, when the font or the file fails.
bool DrawProgressChart(const ProgressTable& table, const std::filesystem::path& font,
                       const std::filesystem::path& out, std::string& error);

}  // namespace chart

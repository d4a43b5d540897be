#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace chart {

// One seed's campaign, battle after battle.
struct ProgressPoint {
  int battle = 0;
  int locationsCompleted = 0;
  int age = 0;
  // 0-based.
  int timeline = 0;
};

// seed → its points in battle order.
using ProgressTable = std::map<int, std::vector<ProgressPoint>>;

// Reads the balance runner's progress CSV (header "seed,battle,locationsCompleted,age,timeline",
// then one row a battle). Null, with the reason in error, when the file cannot be read or a row is bad.
std::optional<ProgressTable> ReadProgress(const std::filesystem::path& file, std::string& error);

}  // namespace chart

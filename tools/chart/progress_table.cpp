/*
 * Reads the progress CSV into points grouped by seed, checking the header first and then each row
 * in turn. The first bad row ends the reading with its place in error, so a caller gets a whole
 * table or none. A file with just the header gives an empty table.
 */
#include "progress_table.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace chart {

namespace {

constexpr const char* kHeader = "seed,battle,locationsCompleted,age,timeline";

// The whole cell must be a number that fits an int: "12x", " 12" and an empty cell all give
// nothing.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream row(line);
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  return cells;
}

}  // namespace

std::optional<ProgressTable> ReadProgress(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  if (line.ends_with('\r')) line.pop_back();
  if (line != kHeader) {
    error = file.string() + ": the first line must be " + kHeader;
    return std::nullopt;
  }
  ProgressTable table;
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    const auto cells = Cells(line);
    std::optional<int> seed, battle, completed, age, timeline;
    if (cells.size() == 5) {
      seed = ParseInt(cells[0]);
      battle = ParseInt(cells[1]);
      completed = ParseInt(cells[2]);
      age = ParseInt(cells[3]);
      timeline = ParseInt(cells[4]);
    }
    if (!seed || !battle || !completed || !age || !timeline) {
      error = file.string() + ":" + std::to_string(number) + ": expected five whole numbers";
      return std::nullopt;
    }
    table[*seed].push_back({*battle, *completed, *age, *timeline});
  }
  for (auto& [seed, points] : table) {
    std::ranges::sort(points, {}, &ProgressPoint::battle);
  }
  return table;
}

}  // namespace chart

// balance-chart PROGRESS_CSV OUT_PNG FONT_TTF
// Draws the balance runner's progress table as a PNG chart (see scripts/balance).
#include <cstdio>
#include <string>

#include "progress_chart.h"
#include "progress_table.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: balance-chart PROGRESS_CSV OUT_PNG FONT_TTF\n", stderr);
    return 2;
  }
  std::string error;
  const auto table = chart::ReadProgress(argv[1], error);
  if (!table || !chart::DrawProgressChart(*table, argv[3], argv[2], error)) {
    std::fprintf(stderr, "balance-chart: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

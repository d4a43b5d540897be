/*
 * Turns one battle's entry into a single line of JSON and adds it to the log file. The file is
 * opened and closed within each call, so nothing is held between battles, and a fresh run
 * truncates what was there before writing. Failures end in one check of the stream after the
 * write.
 */
#include "game/demo/demo_log.h"

#include <cmath>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace game {

namespace {

// The whole-number members of a line, in the order its readers see them after the outcome.
constexpr std::pair<const char*, int DemoLog::Entry::*> kCounts[] = {
    {"coins", &DemoLog::Entry::coins},
    {"crystals", &DemoLog::Entry::crystals},
    {"locationsCompleted", &DemoLog::Entry::locationsCompleted},
    {"age", &DemoLog::Entry::age},
    {"timeline", &DemoLog::Entry::timeline},
    {"questsCollected", &DemoLog::Entry::questsCollected},
    {"cardUpgrades", &DemoLog::Entry::cardUpgrades},
    {"foodBoosts", &DemoLog::Entry::foodBoosts},
    {"crystalsSpent", &DemoLog::Entry::crystalsSpent},
    {"coinsHeld", &DemoLog::Entry::coinsHeld},
    {"crystalsHeld", &DemoLog::Entry::crystalsHeld},
    {"cardsOwned", &DemoLog::Entry::cardsOwned},
    {"bestDungeon", &DemoLog::Entry::bestDungeon}};

}  // namespace

bool DemoLog::Append(const std::filesystem::path& file, const Entry& entry, bool freshRun) {
  std::error_code error;
  // The overload with an error code does not throw, and the code is not read: a directory that
  // could not be made shows up as a stream that fails to open.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, freshRun ? std::ios::trunc : std::ios::app);
  // Hundredths of a second are all a reader needs; a float's full digits only look precise.
  const double seconds = std::round(entry.seconds * 100.0) / 100.0;
  // The ordered variant keeps members in the order they are assigned; the plain json type would
  // sort them by name.
  nlohmann::ordered_json line = {{"battle", entry.battle},
                                 {"mode", entry.dungeon ? "dungeon" : "campaign"}};
  if (entry.dungeon) {
    line["dungeon"] = entry.dungeonName;
    line["difficulty"] = entry.difficulty;
  } else {
    line["location"] = entry.location;
  }
  line["win"] = entry.win;
  line["seconds"] = seconds;
  // Walks the table of member pointers, so a new whole-number field needs an entry there to reach
  // the log.
  for (const auto& [name, field] : kCounts) line[name] = entry.*field;
  line["playedSeconds"] = std::round(entry.playedSeconds * 10.0) / 10.0;
  // Flushed before the stream is tested, so a write that fails on leaving the buffer is reported
  // too.
  out << line.dump() << '\n' << std::flush;
  if (out) return true;
  engine::Log::Error("Demo: cannot write the battle log {}", file.string());
  return false;
}

}  // namespace game

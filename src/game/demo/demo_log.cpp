#include "game/demo/demo_log.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace game {

bool DemoLog::Append(const std::filesystem::path& file, const Entry& entry, bool freshRun) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, freshRun ? std::ios::trunc : std::ios::app);
  // Hundredths of a second are all a reader needs; a float's full digits only look precise.
  const double seconds = std::round(entry.seconds * 100.0) / 100.0;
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
  line["coins"] = entry.coins;
  line["crystals"] = entry.crystals;
  line["locationsCompleted"] = entry.locationsCompleted;
  line["age"] = entry.age;
  line["timeline"] = entry.timeline;
  line["questsCollected"] = entry.questsCollected;
  line["cardUpgrades"] = entry.cardUpgrades;
  line["foodBoosts"] = entry.foodBoosts;
  line["crystalsSpent"] = entry.crystalsSpent;
  line["coinsHeld"] = entry.coinsHeld;
  line["crystalsHeld"] = entry.crystalsHeld;
  line["cardsOwned"] = entry.cardsOwned;
  line["bestDungeon"] = entry.bestDungeon;
  line["playedSeconds"] = std::round(entry.playedSeconds * 10.0) / 10.0;
  out << line.dump() << '\n' << std::flush;
  if (out) return true;
  engine::Log::Error("Demo: cannot write the battle log {}", file.string());
  return false;
}

}  // namespace game

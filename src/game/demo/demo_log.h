#pragma once

#include <filesystem>
#include <string>

namespace game {

// The demo bot's account of a run for tools that study the game's balance: one JSON object a
// line for every battle it collected, written as the battle is collected so a watcher can follow.
class DemoLog {
 public:
  struct Entry {
    // Since the run began, from 1, dungeons included.
    int battle = 0;
    // A dungeon's battle, else the campaign's.
    bool dungeon = false;
    // Campaign: the location fought at.
    int location = 0;
    // Dungeon: its name and 0-based difficulty.
    std::string dungeonName;
    int difficulty = 0;
    bool win = false;
    // Game seconds from the battle's start to the fall of a base (a dungeon's last zombie).
    float seconds = 0;
    // The reward collected: a campaign battle's purse, a won dungeon's crystals.
    int coins = 0;
    int crystals = 0;
    // After the battle.
    int locationsCompleted = 0;
    int age = 0;
    int timeline = 0;
    // Since the run began: daily quests collected and card levels bought with duplicates.
    int questsCollected = 0;
    int cardUpgrades = 0;
    // Since the run began: food boosts taken and crystals spent on cards.
    int foodBoosts = 0;
    int crystalsSpent = 0;
    // After the battle: coins and crystals held, cards owned, the best dungeon difficulty
    // completed (0-based, -1 for none) and the seconds the run has played, menus included.
    int coinsHeld = 0;
    int crystalsHeld = 0;
    int cardsOwned = 0;
    int bestDungeon = -1;
    double playedSeconds = 0;
  };

  // Adds entry to the log at file; a fresh run replaces what an earlier one left. False, with
  // the reason logged, when the file cannot be written.
  static bool Append(const std::filesystem::path& file, const Entry& entry, bool freshRun);
};

}  // namespace game

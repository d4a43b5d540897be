#pragma once

#include <filesystem>

namespace game {

// The demo bot's account of a run for tools that study the game's balance: one JSON object a
// line for every battle it collected, written as the battle is collected so a watcher can follow.
class DemoLog {
 public:
  struct Entry {
    // Since the run began, from 1.
    int battle = 0;
    // The location fought at.
    int location = 0;
    bool win = false;
    // Game seconds from the battle's start to the fall of a base.
    float seconds = 0;
    // The purse collected.
    int coins = 0;
    // After the battle.
    int locationsCompleted = 0;
    int age = 0;
    int timeline = 0;
  };

  // Adds entry to the log at file; a fresh run replaces what an earlier one left. False, with
  // the reason logged, when the file cannot be written.
  static bool Append(const std::filesystem::path& file, const Entry& entry, bool freshRun);
};

}  // namespace game

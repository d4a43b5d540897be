/*
 * Pins down the exact text DemoLog::Append writes by appending a campaign entry and a dungeon
 * entry to one file and comparing the whole content with literal JSON lines. Both entries carry
 * the same counts, so one shared string ends both expected lines.
 */
#include "game/demo/demo_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/temp_data_folder.h"

namespace game {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each member a distinct number, so a member written under another's name shows.
DemoLog::Entry Campaign() {
  DemoLog::Entry entry;
  entry.battle = 3;
  entry.location = 2;
  entry.win = true;
  entry.seconds = 61.237f;
  entry.coins = 1200;
  entry.crystals = 7;
  entry.locationsCompleted = 2;
  entry.age = 1;
  entry.timeline = 4;
  entry.questsCollected = 5;
  entry.cardUpgrades = 6;
  entry.foodBoosts = 8;
  entry.crystalsSpent = 90;
  entry.coinsHeld = 3400;
  entry.crystalsHeld = 11;
  entry.cardsOwned = 12;
  entry.bestDungeon = -1;
  entry.playedSeconds = 812.46;
  return entry;
}

TEST(DemoLog, ALineNamesEveryMemberInItsOrderAndAFreshRunReplacesTheOldOne) {
  const game_test::TempDataFolder folder;
  // Nothing in the test creates the logs folder, so the first Append has to cope with a missing
  // parent.
  const std::filesystem::path file = folder.Path() / "logs" / "battles.jsonl";
  DemoLog::Entry dungeon = Campaign();
  dungeon.battle = 4;
  dungeon.dungeon = true;
  dungeon.dungeonName = "Zombie Crypt";
  dungeon.difficulty = 1;
  dungeon.win = false;

  ASSERT_TRUE(DemoLog::Append(file, Campaign(), true));
  ASSERT_TRUE(DemoLog::Append(file, dungeon, false));
  // Played time is written with one decimal, 812.46 as 812.5, while a battle's seconds get two,
  // 61.237 as 61.24.
  const std::string counts =
      R"("coins":1200,"crystals":7,"locationsCompleted":2,"age":1,"timeline":4,)"
      R"("questsCollected":5,"cardUpgrades":6,"foodBoosts":8,"crystalsSpent":90,"coinsHeld":3400,)"
      R"("crystalsHeld":11,"cardsOwned":12,"bestDungeon":-1,"playedSeconds":812.5})";
  EXPECT_EQ(Read(file),
            R"({"battle":3,"mode":"campaign","location":2,"win":true,"seconds":61.24,)" + counts +
                "\n" +
                R"({"battle":4,"mode":"dungeon","dungeon":"Zombie Crypt","difficulty":1,)"
                R"("win":false,"seconds":61.24,)" +
                counts + "\n");

  // Passing true starts the file again. Battle 3 stood only in the old campaign line, so its
  // absence shows that nothing was kept.
  ASSERT_TRUE(DemoLog::Append(file, dungeon, true));
  EXPECT_EQ(Read(file).find(R"("battle":3)"), std::string::npos);
}

}  // namespace
}  // namespace game

/*
 * Exercises the preference store through its values in memory, its JSON file and its recovery when
 * that file is damaged. Each test has its own temporary data folder, and SetUp reloads after
 * switching to it so that no values carry over. The setters change memory until Save writes the
 * file, and Reload drops whatever was not saved, so tests call Save and then Reload to see what
 * reached the disk. Whether a backup of the file exists decides if damage leads to older values or
 * to an empty store.
 */
#include "engine/platform/preferences.h"

#include <climits>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Storage::SetDataFolder(temp_.Path());
    Preferences::Reload();
  }
  // An empty path puts Storage back on its default folder.
  void TearDown() override { Storage::SetDataFolder({}); }

  // Writes the file directly, so the text may be invalid and no backup is made as Save would do.
  // The temporary stream closes at the end of its statement, which puts the bytes in the file
  // before Reload reads it.
  void WritePrefsFile(std::string_view text) {
    std::ofstream(Storage::PathOf(Preferences::kFileName), std::ios::binary) << text;
    Preferences::Reload();
  }

  // Matches only the prefix, because the rest of the name depends on the time of the move.
  int CountDamagedFiles() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(temp_.Path())) {
      count += entry.path().filename().string().starts_with("prefs.json.damaged-") ? 1 : 0;
    }
    return count;
  }

  platform_test::TempFolder temp_;
};

TEST_F(PreferencesTest, SavedValuesSurviveReloadAndUnsavedOnesDoNot) {
  Preferences::SetInt("musicVolume", 7);
  Preferences::SetInt("lowest", INT_MIN);
  Preferences::SetString("playerName", "Ann \"the\" Bold");
  ASSERT_TRUE(Preferences::Save());
  // These two changes are never saved, so the reload below must bring back 7 and forget the new
  // key.
  Preferences::SetInt("musicVolume", 1);
  Preferences::SetString("unsaved", "gone");

  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("musicVolume", -1), 7);
  EXPECT_EQ(Preferences::GetInt("lowest"), INT_MIN);
  EXPECT_EQ(Preferences::GetString("playerName"), "Ann \"the\" Bold");
  EXPECT_FALSE(Preferences::HasKey("unsaved"));

  // Other tools read the file, so it stays a plain JSON object.
  const auto onDisk = nlohmann::json::parse(Storage::Read(Preferences::kFileName).Value());
  EXPECT_EQ(onDisk,
            nlohmann::json::parse(
                R"({"lowest": -2147483648, "musicVolume": 7, "playerName": "Ann \"the\" Bold"})"));
}

TEST_F(PreferencesTest, MissingKeysAndOtherTypesGiveTheFallback) {
  Preferences::SetInt("level", 3);
  Preferences::SetString("name", "Ann");
  EXPECT_TRUE(Preferences::HasKey("level"));
  EXPECT_FALSE(Preferences::HasKey("absent"));
  EXPECT_EQ(Preferences::GetInt("absent", 42), 42);
  EXPECT_EQ(Preferences::GetString("absent", "none"), "none");
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
  EXPECT_EQ(Preferences::GetInt("name", 42), 42);

  // A key holds one value of one type. Storing a string replaces the integer 3, and no conversion
  // is tried, so GetInt now gives its fallback.
  Preferences::SetString("level", "three");
  EXPECT_EQ(Preferences::GetString("level"), "three");
  EXPECT_EQ(Preferences::GetInt("level", -1), -1);
}

TEST_F(PreferencesTest, DeletionsPersistOnceSaved) {
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::SetString("c", "3");
  ASSERT_TRUE(Preferences::Save());

  Preferences::DeleteKey("a");
  // Deleting a key that does not exist is allowed and must not spoil the save that follows.
  Preferences::DeleteKey("never-there");
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(Preferences::GetInt("b"), 2);

  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("b"));
  ASSERT_TRUE(Preferences::Save());
  // Neither key may return after the empty store is saved, for example from an older copy of the
  // file.
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, DamagedFileWithoutBackupIsMovedAsideAndLoggedAndPreferencesStartEmpty) {
  // The rows cover broken JSON, an empty file, bytes that are not UTF-8 and brackets nested 10,000
  // deep. "[1, 2]" and "\"text\"" are valid JSON but count as damaged too, since the top level
  // must be an object.
  const std::string deep(10'000, '[');
  for (const char* damaged :
       {"{\"musicVolume\": 7", "", "[1, 2]", "\"text\"", "\xff\xfe{}", deep.c_str()}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(damaged)));
    // Files moved aside by earlier rows stay in the folder, so only the increase can be checked.
    const int damagedBefore = CountDamagedFiles();
    Log::Capture log;
    WritePrefsFile(damaged);
    EXPECT_FALSE(Preferences::HasKey("musicVolume"));
    EXPECT_TRUE(log.Contains("[error] prefs.json is damaged"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(CountDamagedFiles(), damagedBefore + 1);
    EXPECT_FALSE(Storage::Exists(Preferences::kFileName));

    // The damaged file is gone, so this save is a first write and leaves no backup. A second save
    // here would create one, and the next row would then recover from it instead of starting
    // empty.
    Preferences::SetInt("musicVolume", 5);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("musicVolume"), 5);
  }
}

TEST_F(PreferencesTest, DamagedOrMissingFileGivesWayToItsBackup) {
  // The list type is spelled out because nullptr and string literals do not deduce to one element
  // type. The null row stands for a file that was removed.
  for (const char* damaged :
       std::initializer_list<const char*>{"{\"musicVolume\": 7", "", "garbage", nullptr}) {
    SCOPED_TRACE(damaged ? ::testing::PrintToString(std::string(damaged)) : "file removed");
    // The second save turns the file holding 3 into the backup of the one holding 4. Reading 3
    // afterwards proves that the value came from the backup.
    Preferences::SetInt("musicVolume", 3);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("musicVolume", 4);
    ASSERT_TRUE(Preferences::Save());
    Log::Capture log;
    if (damaged) {
      WritePrefsFile(damaged);
    } else {
      fs::remove(Storage::PathOf(Preferences::kFileName));
      Preferences::Reload();
    }
    EXPECT_EQ(Preferences::GetInt("musicVolume"), 3);
    EXPECT_TRUE(log.Contains("[info] Read prefs.json from its backup"))
        << ::testing::PrintToString(log.Lines());
  }
}

TEST_F(PreferencesTest, KeepsReadableEntriesAndSkipsOnesOfOtherTypes) {
  Log::Capture log;
  // One unusable entry does not condemn the file. 0.5 is not an integer, 3000000000 is above the
  // int maximum of 2147483647 and an array has no matching type, so those three are skipped while
  // the others load.
  WritePrefsFile(R"({"level": 3, "name": "Ann", "volume": 0.5, "huge": 3000000000, "flags": [1]})");
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
  EXPECT_FALSE(Preferences::HasKey("volume"));
  EXPECT_FALSE(Preferences::HasKey("huge"));
  EXPECT_FALSE(Preferences::HasKey("flags"));
  EXPECT_TRUE(log.Contains("'volume'"));
  EXPECT_EQ(CountDamagedFiles(), 0);
}

TEST_F(PreferencesTest, StringsThatAreNotUtf8StillSave) {
  // The byte FF cannot occur in UTF-8. The save replaces it with U+FFFD, whose bytes are EF BF BD,
  // instead of failing.
  Preferences::SetString("name", "Ann\xff");
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("name"), "Ann\xEF\xBF\xBD") << "stored with U+FFFD";
}

TEST_F(PreferencesTest, FollowsTheDataFolder) {
  Preferences::SetInt("slot", 1);
  ASSERT_TRUE(Preferences::Save());

  platform_test::TempFolder other;
  // There is no Reload after the switch: the store has to notice the new folder itself, or slot
  // would still be found.
  Storage::SetDataFolder(other.Path());
  EXPECT_FALSE(Preferences::HasKey("slot"));
  Preferences::SetInt("slot", 2);
  ASSERT_TRUE(Preferences::Save());

  Storage::SetDataFolder(temp_.Path());
  EXPECT_EQ(Preferences::GetInt("slot"), 1);
}

}  // namespace
}  // namespace engine

/*
 * Runs the save manager against real files in a temporary data folder, acting out launches,
 * pauses, quits and damage, and then reads the files back. Every simulated launch shuts the
 * application down, reloads the preferences from disk and adds a new manager, so progress carries
 * over only through what was written. A save leaves the previous file as a backup, and the damage
 * tests build on that: they spoil one or both copies, then check what the next launch recovers,
 * keeps aside and logs. A captured "Data saved!" line stands for one write.
 */
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The other names derive from this one: general.json.bak for the backup, general.json.tmp for the
// staged write, and a ".damaged-" suffix for copies set aside.
constexpr const char* kFile = "general.json";

class SaveManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  // gtest calls this before it destroys the fixture, so the temporary folder and the log capture
  // still exist during the shutdown.
  void TearDown() override { engine::Application::Shutdown(); }

  // A fresh process as far as the save manager can tell: no objects, preferences as on disk.
  SaveManager* Launch() {
    // The order matters: the old objects go first, then the preferences are read again, and only
    // then does a new manager wake and read the record. A pointer from an earlier Launch() must
    // not be used after this.
    engine::Application::Shutdown();
    engine::Preferences::Reload();
    return engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  }

  // Reads the file rather than the manager's memory. Problems are reported with EXPECT and a
  // default record is returned, because ASSERT needs a function that returns void.
  static SaveData FileRecord() {
    engine::Result<std::string> text = engine::Storage::Read(kFile);
    EXPECT_TRUE(text.Ok()) << text.Error();
    engine::Result<SaveData> record = SaveData::FromJson(text.Ok() ? *text : "");
    EXPECT_TRUE(record.Ok()) << record.Error();
    return record.Ok() ? record.Value() : SaveData();
  }

  // The record as the tests compare it: every write stamps the game clock's time.
  static SaveData WithoutClock(SaveData record) {
    // The parameter is a copy, so the caller's record keeps its stamp.
    record.gameClockTime.clear();
    return record;
  }

  static std::string ReadRaw(const fs::path& path) {
    // Binary mode prevents line-end translation, so the comparison with the damaged text is byte
    // for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Goes around engine::Storage, so no backup is made and the other copy keeps its content.
  static void WriteRaw(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  // Matches whole lines and covers the entire test, so the totals include the write of the very
  // first launch.
  int Count(const std::string& line) const {
    const std::vector<std::string> lines = log.Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  // Errors pile up over the whole test, so loops that check them compare with an earlier count or
  // look at the last line.
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> errors;
    for (const std::string& line : log.Lines()) {
      if (line.starts_with("[error]")) errors.push_back(line);
    }
    return errors;
  }

  // The dot in the prefix keeps the two kinds apart: a copy named general.json.bak.damaged-...
  // does not match when looking for copies of general.json.
  std::vector<fs::path> DamagedCopies(const std::string& of = kFile) const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with(of + ".damaged-")) {
        copies.push_back(entry.path());
      }
    }
    return copies;
  }

  // Leaves a file holding coins 2 whose backup holds coins 1.
  void SaveTwoGenerations() {
    // Two saves are needed: the second turns the file holding 1 into the backup. Starting with
    // Launch() lets loops call this again over the files of the previous case.
    SaveManager* saves = Launch();
    saves->GameData().coinsCount = 1;
    saves->SaveData();
    saves->GameData().coinsCount = 2;
    saves->SaveData();
  }

  game_test::TempDataFolder folder;
  engine::Log::Capture log;
};

TEST_F(SaveManagerTest, FirstLaunchMarksTheInstallationAndWritesTheDefaults) {
  SaveManager* saves = Launch();

  // Drops the values in memory, so the marker checked next is the one on disk.
  engine::Preferences::Reload();
  EXPECT_EQ(engine::Preferences::GetInt("firstRun"), 1);
  ASSERT_TRUE(engine::Storage::Exists(kFile));
  const SaveData written = FileRecord();
  EXPECT_EQ(WithoutClock(written), SaveData());
  EXPECT_TRUE(SavedTime::Read(written.gameClockTime)) << written.gameClockTime;
  EXPECT_EQ(written.crystalsCount, 300);
  EXPECT_EQ(written.foodLevel, 1);
  EXPECT_EQ(written.healthLevel, 1);
  EXPECT_TRUE(written.mainSound && written.musicSound);
  EXPECT_EQ(written.rateUsTime, "");
  EXPECT_EQ(written.keysReplanishedTime, "");
  EXPECT_EQ(WithoutClock(saves->GameData()), SaveData());
  EXPECT_EQ(Count("[info] Data saved!"), 1);
}

TEST_F(SaveManagerTest, SecondLaunchReadsTheFile) {
  Launch()->GameData().coinsCount = 77;
  SaveManager::Instance()->SaveData();

  EXPECT_EQ(Launch()->GameData().coinsCount, 77);
  // The first launch writes the defaults and SaveData() writes once more, which makes 2; the
  // second launch adds nothing.
  EXPECT_EQ(Count("[info] Data saved!"), 2) << "reading writes nothing";
}

TEST_F(SaveManagerTest, LostPreferencesNeverCostTheSave) {
  struct Case {
    const char* name;
    std::function<void()> lose;
  };
  const fs::path prefs = engine::Storage::PathOf(engine::Preferences::kFileName);
  const Case cases[] = {
      {"preferences emptied",
       [] {
         engine::Preferences::DeleteAll();
         ASSERT_TRUE(engine::Preferences::Save().Ok());
         ASSERT_TRUE(engine::Preferences::Save().Ok()) << "so the backup holds no marker either";
       }},
      {"preferences and their backup removed",
       [&] { ASSERT_TRUE(engine::Storage::Delete(engine::Preferences::kFileName).Ok()); }},
      {"truncated preferences", [&] { WriteRaw(prefs, "{\"firstR"); }},
      {"garbage preferences", [&] { WriteRaw(prefs, "\x01\x02garbage"); }},
      {"empty preferences", [&] { WriteRaw(prefs, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTwoGenerations();
    c.lose();
    engine::Preferences::Reload();

    // A 1 here would mean the backup had been read instead of the newer file.
    EXPECT_EQ(Launch()->GameData().coinsCount, 2);
    EXPECT_EQ(FileRecord().coinsCount, 2);
    EXPECT_TRUE(fs::exists(engine::Storage::BackupPath(kFile)));
    // The launch has put the lost marker back.
    EXPECT_EQ(engine::Preferences::GetInt("firstRun"), 1);
  }
}

TEST_F(SaveManagerTest, PauseAndResumeEachWriteTheFile) {
  SaveManager* saves = Launch();
  saves->GameData().coinsCount = 5;
  engine::Application::Pause(true);
  // Checked before resuming, so this write can only come from the pause.
  EXPECT_EQ(FileRecord().coinsCount, 5);
  saves->GameData().coinsCount = 6;
  engine::Application::Pause(false);
  EXPECT_EQ(FileRecord().coinsCount, 6);
  // One write for the defaults at launch, one for the pause and one for the resume.
  EXPECT_EQ(Count("[info] Data saved!"), 3);
}

TEST_F(SaveManagerTest, QuitWritesAfterClearingTheRegistration) {
  Launch()->GameData().coinsCount = 9;
  engine::Application::Quit();
  // The manager can no longer be reached here, so the nine coins are checked in the file.
  EXPECT_EQ(SaveManager::Instance(), nullptr);
  EXPECT_EQ(FileRecord().coinsCount, 9);
}

TEST_F(SaveManagerTest, AWriteGroupWritesOnceWhenTheOutermostGroupEnds) {
  SaveManager* saves = Launch();
  saves->GameData().coinsCount = 1;
  saves->SaveData();
  // Later checks are relative to this count, as the launch and the save above have already
  // written.
  const int writes = Count("[info] Data saved!");
  {
    // Inside a group SaveData() only asks for a write. The inner group's end writes nothing; when
    // the outer one is destroyed, a single write carries both changes.
    SaveManager::WriteGroup outer;
    {
      SaveManager::WriteGroup inner;
      saves->GameData().coinsCount = 2;
      saves->SaveData();
    }
    saves->GameData().crystalsCount = 7;
    saves->SaveData();
    // A crash here finds the record from before the group: the step is lost whole, not half.
    EXPECT_EQ(FileRecord().coinsCount, 1);
    EXPECT_EQ(FileRecord().crystalsCount, 300);
    EXPECT_EQ(Count("[info] Data saved!"), writes);
  }
  EXPECT_EQ(FileRecord().coinsCount, 2);
  EXPECT_EQ(FileRecord().crystalsCount, 7);
  EXPECT_EQ(Count("[info] Data saved!"), writes + 1);

  { SaveManager::WriteGroup nothingAsked; }
  EXPECT_EQ(Count("[info] Data saved!"), writes + 1) << "a group without a save writes nothing";
  {
    SaveManager::WriteGroup nothingChanged;
    saves->GameData().coinsCount = 2;
    saves->SaveData();
  }
  EXPECT_EQ(Count("[info] Data saved!"), writes + 1) << "the file holds this record already";
  // The new manager has written nothing yet, so this case shows that a record just read also
  // counts as already stored.
  saves = Launch();
  {
    SaveManager::WriteGroup asRead;
    saves->SaveData();
  }
  EXPECT_EQ(Count("[info] Data saved!"), writes + 1) << "nor does a record as it was read";
  {
    SaveManager::WriteGroup changed;
    saves->GameData().crystalsCount = 8;
    saves->SaveData();
  }
  EXPECT_EQ(FileRecord().crystalsCount, 8);
  saves->GameData().coinsCount = 3;
  saves->SaveData();
  EXPECT_EQ(FileRecord().coinsCount, 3) << "outside a group a save writes at once";
}

TEST_F(SaveManagerTest, AGroupedWriteThatFailsIsReportedWhenTheGroupEnds) {
  SaveManager* saves = Launch();
  std::vector<int> failures;
  // The handler keeps a reference to failures, which is declared first and therefore destroyed
  // after the subscription.
  const engine::Subscription failed =
      SaveManager::OnSaveFailed().Subscribe([&failures](int error) { failures.push_back(error); });
  // A folder where the write stages its file makes every write fail.
  fs::create_directory(engine::Storage::TempPath(kFile));
  {
    SaveManager::WriteGroup group;
    saves->GameData().coinsCount = 4;
    saves->SaveData();
    // No write has been tried yet, so the failure cannot show before the group ends.
    EXPECT_TRUE(failures.empty());
  }
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(ErrorLines().size(), 1u);
  fs::remove(engine::Storage::TempPath(kFile));
  // The failed write did not lose the change: the coins stayed in memory, and an ordinary save
  // stores them once the folder is gone.
  saves->SaveData();
  EXPECT_EQ(FileRecord().coinsCount, 4);
}

TEST_F(SaveManagerTest, StartRunsTheStartupLauncherOnce) {
  int launches = 0;
  Launch()->SetStartupLauncher([&launches] { ++launches; });
  EXPECT_EQ(launches, 0) << "waking only reads the record";
  // Three frames are run because a launcher called on every frame would then show 3 instead of 1.
  engine::Application::StepFrames(3);
  EXPECT_EQ(launches, 1);
}

TEST_F(SaveManagerTest, DamagedFileIsKeptAsideAndTheBackupIsRead) {
  // The first text is cut short and is not valid JSON; the second is valid JSON with a string
  // where a number belongs. Either one makes the launch turn to the backup.
  const char* damages[] = {R"({"coinsCount": 2, "crystalsCou)", R"({"coinsCount": "two"})"};
  for (const char* damaged : damages) {
    SCOPED_TRACE(damaged);
    SaveTwoGenerations();
    WriteRaw(engine::Storage::PathOf(kFile), damaged);
    const size_t errorsBefore = ErrorLines().size();

    // The backup holds 1, while the damaged file held 2.
    EXPECT_EQ(Launch()->GameData().coinsCount, 1);

    const std::vector<fs::path> kept = DamagedCopies();
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream keptFile(kept[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keptFile), {}), damaged);
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), errorsBefore + 1);
    EXPECT_THAT(errors.back(), StartsWith("[error] general.json is damaged"));
    EXPECT_THAT(errors.back(), HasSubstr(kept[0].filename().string()));
    // The next case expects exactly one copy, so this one has to go.
    fs::remove(kept[0]);
  }
}

TEST_F(SaveManagerTest, DamagedFileWithoutBackupStartsANewRecordAndKeepsTheFile) {
  Launch();
  WriteRaw(engine::Storage::PathOf(kFile), "{\"coinsCount\": 4");
  // Only one launch has written so far, so no earlier file could have become a backup.
  ASSERT_FALSE(fs::exists(engine::Storage::BackupPath(kFile)));

  EXPECT_EQ(WithoutClock(Launch()->GameData()), SaveData());
  // The new record is already on disk, without a call to SaveData().
  EXPECT_EQ(WithoutClock(FileRecord()), SaveData());
  EXPECT_EQ(DamagedCopies().size(), 1u);
}

TEST_F(SaveManagerTest, FileWithMissingMembersReadsThemAsDefaults) {
  Launch();
  // Valid JSON with just two members. A missing member is not damage: crystalsCount reads as its
  // default 300, nothing is logged and no copy is set aside.
  WriteRaw(engine::Storage::PathOf(kFile), R"({"coinsCount": 12, "playerAge": 2})");

  const SaveData read = Launch()->GameData();
  EXPECT_EQ(read.coinsCount, 12);
  EXPECT_EQ(read.playerAge, 2);
  EXPECT_EQ(read.crystalsCount, 300);
  EXPECT_TRUE(read.musicSound);
  EXPECT_TRUE(ErrorLines().empty());
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(SaveManagerTest, WhenNeitherCopyReadsWholeTheNewerIsReadMemberByMember) {
  struct Case {
    const char* file;
    const char* backup;
    int coins;
  };
  const Case cases[] = {
      // The file still holds an object: its good members win over the older backup.
      {R"({"coinsCount": 7, "keysCount": "x", "playerAge": 2})", R"({"coinsCount": 1, "keysCount)",
       7},
      // The file is cut short: what the backup still holds is read.
      {R"({"coinsCount": 7, "keysCou)", R"({"coinsCount": 1, "keysCount": "x", "playerAge": 2})",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SaveTwoGenerations();
    WriteRaw(engine::Storage::PathOf(kFile), c.file);
    WriteRaw(engine::Storage::BackupPath(kFile), c.backup);

    const SaveData read = Launch()->GameData();
    EXPECT_EQ(read.coinsCount, c.coins);
    EXPECT_EQ(read.playerAge, 2);
    // The text "x" cannot be read as a number, so this member alone falls back to its default
    // while its neighbours are kept.
    EXPECT_EQ(read.keysCount, 0);
    EXPECT_EQ(read.crystalsCount, 300);
    EXPECT_THAT(ErrorLines().back(), HasSubstr("member by member"));
    EXPECT_THAT(ErrorLines().back(), HasSubstr(R"(/keysCount: expected an int, found "x")"));
    // Both damaged copies stay aside as they were, and the next launch finds a whole record.
    const std::vector<fs::path> kept = DamagedCopies();
    const std::vector<fs::path> keptBackup = DamagedCopies(std::string(kFile) + ".bak");
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(keptBackup.size(), 1u);
    EXPECT_EQ(ReadRaw(kept[0]), c.file);
    EXPECT_EQ(ReadRaw(keptBackup[0]), c.backup);
    // The launch has already written the recovered record back as a whole file.
    EXPECT_EQ(WithoutClock(FileRecord()), WithoutClock(read));
    // Another launch and save go over general.json and its backup, but the copies set aside have
    // names of their own.
    Launch()->SaveData();
    EXPECT_EQ(ReadRaw(keptBackup[0]), c.backup) << "the next writes leave it alone";
    fs::remove(kept[0]);
    fs::remove(keptBackup[0]);
  }
}

TEST_F(SaveManagerTest, AFolderInTheSavesPlaceIsMovedAsideSoSavingWorksAndThePlayerIsTold) {
  // The three names are the save itself, its backup and the file where a write is staged.
  for (const std::string name : {"general.json", "general.json.bak", "general.json.tmp"}) {
    SCOPED_TRACE(name);
    SaveTwoGenerations();
    const fs::path blocked = engine::Storage::PathOf(name);
    // Removing a path that does not exist is no error, so this also works when no staging file is
    // left over.
    fs::remove(blocked);
    // The nested file makes the folder non-empty and shows later that it was moved with its
    // contents.
    fs::create_directories(blocked / "inside");
    WriteRaw(blocked / "inside" / "note.txt", "kept");

    // With general.json blocked the backup still gives 1; with either other name blocked the file
    // gives 2. The coin check below therefore accepts 1 or more.
    SaveManager* saves = Launch();
    EXPECT_EQ(saves->Notice(), SaveManager::kMovedAsideNotice);
    const std::vector<fs::path> kept = DamagedCopies(name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadRaw(kept[0] / "inside" / "note.txt"), "kept");
    // The backup (or the file itself) still holds progress, and saves land again.
    EXPECT_GE(saves->GameData().coinsCount, 1);
    saves->GameData().coinsCount = 5;
    saves->SaveData();
    EXPECT_EQ(FileRecord().coinsCount, 5);
    EXPECT_TRUE(log.Contains("[error] " + name + " is not a file; moved it aside as " +
                             kept[0].filename().string()));
    // The folder was moved by the previous launch, so this one has nothing to report.
    EXPECT_TRUE(Launch()->Notice().empty()) << "told once";
    fs::remove_all(kept[0]);
  }
}

}  // namespace
}  // namespace game

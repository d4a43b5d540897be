/*
 * Checks that files in the data folder are replaced whole, keep their previous content as a backup
 * and can be deleted or moved aside. Each test works in a folder under its own TempFolder, and
 * TearDown returns Storage and Clock, which the whole process shares, to their defaults. WriteRaw
 * goes around Storage to plant torn or blocking files, and one test kills a real writing process
 * to see what is left on disk. Failures come back as Result values whose error text names the file
 * or folder.
 */
#include "engine/platform/storage.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/platform/scoped_env.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using platform_test::ScopedEnv;

constexpr std::string_view kName = "general.json";

void WriteRaw(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

class StorageTest : public ::testing::Test {
 protected:
  // The data folder does not exist yet, so every test also covers creating it on demand.
  void SetUp() override { Storage::SetDataFolder(data_); }
  void TearDown() override {
    Storage::SetDataFolder({});
    Clock::Reset();
  }

  platform_test::TempFolder temp_;
  // Built from temp_, so it must stay declared after it: members are initialised in order of
  // declaration.
  fs::path data_ = temp_.Path() / "nested" / "data";
};

TEST_F(StorageTest, DefaultFolderFollowsXdgDataHomeRules) {
  ScopedEnv home("HOME", "/home/tester");
  const fs::path fromHome = "/home/tester/.local/share/epoch-lanes";
  // Only an absolute XDG_DATA_HOME counts. An unset, empty or relative value falls back to
  // .local/share under HOME.
  const struct {
    const char* label;
    std::optional<std::string> xdgDataHome;
    fs::path expected;
  } cases[] = {
      {"unset", std::nullopt, fromHome},
      {"empty", "", fromHome},
      {"relative", "relative/data", fromHome},
      {"absolute", "/srv/xdg", "/srv/xdg/epoch-lanes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(Storage::DefaultDataFolder(), c.expected);
  }
  // The folder set in SetUp wins over the default until an empty path clears it.
  EXPECT_EQ(Storage::DataFolder(), data_);
  Storage::SetDataFolder({});
  EXPECT_EQ(Storage::DataFolder(), Storage::DefaultDataFolder());
}

TEST_F(StorageTest, WritesAndReadsWholeFilesIncludingBinaryBytes) {
  // The length is passed because the text contains a zero byte; without it the string would end
  // after "line two".
  const std::string text("line one\nline two\0after a zero byte", 35);
  ASSERT_TRUE(Storage::WriteAtomic(kName, text));
  EXPECT_TRUE(Storage::Exists(kName));
  EXPECT_EQ(Storage::PathOf(kName), data_ / kName);
  const Result<std::string> read = Storage::Read(kName);
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(*read, text);

  ASSERT_TRUE(Storage::WriteAtomic(kName, ""));
  // An empty file is a successful read of no bytes, which differs from the error for a missing
  // file below.
  EXPECT_EQ(Storage::Read(kName).Value(), "");

  EXPECT_FALSE(Storage::Exists("missing.json"));
  const Result<std::string> missing = Storage::Read("missing.json");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("missing.json"), std::string::npos) << missing.Error();
}

TEST_F(StorageTest, EachWriteKeepsThePreviousContentAsBackup) {
  ASSERT_TRUE(Storage::WriteAtomic(kName, "v1"));
  EXPECT_FALSE(Storage::ReadBackup(kName)) << "a first write has nothing to back up";
  ASSERT_TRUE(Storage::WriteAtomic(kName, "v2"));
  EXPECT_EQ(Storage::ReadBackup(kName).Value(), "v1");
  // Only one older version is kept: after v3 is written the backup holds v2, and v1 is gone.
  ASSERT_TRUE(Storage::WriteAtomic(kName, "v3"));
  EXPECT_EQ(Storage::Read(kName).Value(), "v3");
  EXPECT_EQ(Storage::ReadBackup(kName).Value(), "v2");
  EXPECT_EQ(Storage::BackupPath(kName), data_ / "general.json.bak");
}

TEST_F(StorageTest, LeftoverTempFileNeverReplacesTheGoodFile) {
  ASSERT_TRUE(Storage::WriteAtomic(kName, "good"));
  // What a writer killed halfway leaves behind.
  WriteRaw(Storage::TempPath(kName), "{\"torn");
  // The += appends to the file name itself, where / would add a path component.
  WriteRaw(fs::path(Storage::BackupPath(kName)) += ".tmp", "torn backup");
  EXPECT_EQ(Storage::Read(kName).Value(), "good");

  // The next write has to cope with both leftovers, back up the good content and not the torn
  // text, and leave no temporary file behind.
  ASSERT_TRUE(Storage::WriteAtomic(kName, "newer"));
  EXPECT_EQ(Storage::Read(kName).Value(), "newer");
  EXPECT_EQ(Storage::ReadBackup(kName).Value(), "good");
  EXPECT_FALSE(fs::exists(Storage::TempPath(kName)));
  EXPECT_FALSE(fs::exists(fs::path(Storage::BackupPath(kName)) += ".tmp"));
}

TEST_F(StorageTest, KilledWriterAlwaysLeavesAWholeFileAndBackup) {
  // Big enough that each write takes a while, with different sizes so truncation shows.
  const std::string first(3 << 20, 'a');
  const std::string second = std::string(2 << 20, 'b') + "end";
  ASSERT_TRUE(Storage::WriteAtomic(kName, first));
  // Every run uses new delays, so the seed goes into the trace to let a failing sequence be
  // repeated.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(::testing::Message() << "delay seed " << seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 8000);

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(progress[0]);
      // The child writes until it is killed and sends one byte after each finished write. It
      // leaves through _exit, so it never runs the destructors or teardown of the test process it
      // was copied from.
      for (int i = 0;; ++i) {
        if (!Storage::WriteAtomic(kName, i % 2 == 0 ? second : first)) _exit(1);
        const char done = 1;
        if (write(progress[1], &done, 1) != 1) _exit(2);
      }
    }
    // The parent must close its copy of the write end. Otherwise the read below would wait forever
    // if the child exited before sending a byte, instead of returning 0.
    close(progress[1]);
    // Waiting for one whole write first makes the kill land inside a later write.
    char done = 0;
    const bool wrote = read(progress[0], &done, 1) == 1;
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    // SIGKILL cannot be caught, so the writer gets no chance to tidy up. Waiting for it makes sure
    // it is gone before the files are read.
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(progress[0]);
    ASSERT_TRUE(wrote) << "the writer failed with status " << status;

    const Result<std::string> current = Storage::Read(kName);
    ASSERT_TRUE(current) << current.Error();
    // The two texts differ in letter and length, so a cut or mixed file equals neither. A backup
    // must exist even in the first round, because one whole write has already replaced the initial
    // file.
    EXPECT_TRUE(*current == first || *current == second)
        << "torn file of " << current->size() << " bytes";
    const Result<std::string> backup = Storage::ReadBackup(kName);
    ASSERT_TRUE(backup) << backup.Error();
    EXPECT_TRUE(*backup == first || *backup == second)
        << "torn backup of " << backup->size() << " bytes";
  }

  // Whatever the last kill left behind must not hinder a later write.
  ASSERT_TRUE(Storage::WriteAtomic(kName, "after"));
  EXPECT_EQ(Storage::Read(kName).Value(), "after");
  EXPECT_FALSE(fs::exists(Storage::TempPath(kName)));
}

TEST_F(StorageTest, DeleteRemovesTheFileAndItsBackup) {
  ASSERT_TRUE(Storage::WriteAtomic(kName, "v1"));
  ASSERT_TRUE(Storage::WriteAtomic(kName, "v2"));
  // Two writes came first, so there is a backup to remove as well; if it stayed, the deleted
  // content could come back.
  ASSERT_TRUE(Storage::Delete(kName));
  EXPECT_FALSE(Storage::Exists(kName));
  EXPECT_FALSE(Storage::ReadBackup(kName));
  EXPECT_TRUE(Storage::Delete(kName)) << "deleting nothing is not an error";
}

TEST_F(StorageTest, MoveAsideKeepsEveryDamagedFileUnderATimestampedName) {
  // The frozen clock gives both moves the same second. The first file takes the plain timestamp
  // and the second gets "-2" added, so neither overwrites the other.
  Clock::Freeze();
  Clock::Set(DateTime{2026, 12, 23, 14, 5, 9}.ToUtcTimePoint());
  ASSERT_TRUE(Storage::WriteAtomic(kName, "damaged once"));
  const Result<fs::path> first = Storage::MoveAside(kName);
  ASSERT_TRUE(first) << first.Error();
  EXPECT_EQ(*first, data_ / "general.json.damaged-20261223T140509Z");
  EXPECT_FALSE(Storage::Exists(kName));

  ASSERT_TRUE(Storage::WriteAtomic(kName, "damaged twice"));
  const Result<fs::path> second = Storage::MoveAside(kName);
  ASSERT_TRUE(second) << second.Error();
  EXPECT_EQ(*second, data_ / "general.json.damaged-20261223T140509Z-2");

  std::ifstream firstFile(*first);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(firstFile), {}), "damaged once");
  EXPECT_FALSE(Storage::MoveAside(kName)) << "nothing left to move";
}

TEST_F(StorageTest, RefusesNamesThatAreNotPlainFileNames) {
  // A name must be one plain component, so anything that could lead out of the data folder or into
  // a subfolder is refused by each operation.
  for (const char* name : {"", ".", "..", "saves/slot1.json", "/etc/passwd", "../escape"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Storage::WriteAtomic(name, "x"));
    EXPECT_FALSE(Storage::Read(name));
    EXPECT_FALSE(Storage::Exists(name));
    EXPECT_FALSE(Storage::Delete(name));
    EXPECT_FALSE(Storage::MoveAside(name));
  }
  // From the data folder "../escape" would end up here, so this shows that the refused write
  // created nothing.
  EXPECT_FALSE(fs::exists(temp_.Path() / "nested" / "escape"));
}

TEST_F(StorageTest, ReportsAFolderThatCannotBeCreated) {
  // A plain file stands where a parent folder is needed, so creating the data folder fails with
  // ENOTDIR. Both calls must report that number and name the path.
  WriteRaw(temp_.Path() / "occupied", "a file, not a folder");
  Storage::SetDataFolder(temp_.Path() / "occupied" / "data");
  for (const Result<void>& written : {Storage::WriteAtomic(kName, "x"), Storage::CheckWritable()}) {
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().find("occupied"), std::string::npos) << written.Error();
    EXPECT_EQ(written.ErrorNumber(), ENOTDIR) << written.Error();
  }
}

TEST_F(StorageTest, CheckWritableMakesTheFolderAndLeavesNothingBehind) {
  Storage::SetDataFolder(temp_.Path() / "new" / "data");
  ASSERT_TRUE(Storage::CheckWritable());
  EXPECT_TRUE(fs::is_directory(temp_.Path() / "new" / "data"));
  // The new folder stays, but nothing used to test it may remain inside.
  EXPECT_TRUE(fs::is_empty(temp_.Path() / "new" / "data"));
}

}  // namespace
}  // namespace engine

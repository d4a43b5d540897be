/*
 * Checks what the player is told when progress cannot be written, and that saving recovers
 * afterwards. The error texts are tested as a plain mapping from errno values. The scene tests
 * then cause real failures in a temporary folder, by pointing storage at an unusable path or by
 * putting a folder where the save file belongs, and look for the notice on screen.
 */
#include "game/ui/save_failed_notice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/game_scene_fixture.h"

namespace game {
namespace {

TEST(SaveFailedNoticeText, NamesWhatStoppedTheSave) {
  // Two errors share the disk full line. ENOTDIR and 0 stand for errors with no wording of their
  // own and get the general line.
  const struct {
    int error;
    const char* text;
  } cases[] = {
      {ENOSPC, "Progress could not be saved: disk full"},
      {EDQUOT, "Progress could not be saved: disk full"},
      {EROFS, "Progress could not be saved: the disk is read-only"},
      {EACCES, "Progress could not be saved: no permission to write the game's folder"},
      {ENOTDIR, "Progress could not be saved: the game's folder cannot be written"},
      {0, "Progress could not be saved: the game's folder cannot be written"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveFailedNotice::NoticeText(c.error), c.text) << c.error;
}

class SaveFailedNoticeTest : public game_test::GameSceneTest {
 protected:
  // Covers both an absent notice and one that exists but is switched off, itself or through a
  // parent.
  static bool NoticeShown() {
    engine::GameObject* notice = engine::GameObject::Find("SaveFailedNotice");
    return notice && notice->activeInHierarchy();
  }
};

TEST_F(SaveFailedNoticeTest, AFailedSaveShowsForAFewSecondsAndTheNextSaveTriesAgain) {
  LaunchAndLoad();
  SaveManager* saves = SaveManager::Instance();
  ASSERT_NE(saves, nullptr);
  EXPECT_FALSE(NoticeShown());
  // This good save with 10 coins is the one that must survive the failed attempt below.
  saves->GameData().coinsCount = 10;
  saves->SaveData();

  // The folder turns into something no file can be written in.
  const std::filesystem::path blocked = folder.Path() / "blocked";
  // A path below a plain file can be neither created nor opened, so the write fails whatever
  // rights the test runs with.
  std::ofstream(blocked) << "a file";
  engine::Storage::SetDataFolder(blocked / "data");
  saves->GameData().coinsCount = 20;
  saves->SaveData();
  // The notice is looked for one frame after the failed save.
  engine::Application::StepFrames(1);
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(engine::GameObject::Find("SaveFailedNotice")->GetComponent<engine::Text>()->text(),
            "Progress could not be saved: the game's folder cannot be written");
  engine::Application::StepSeconds(SaveFailedNotice::kShowSeconds + 0.5f);
  EXPECT_FALSE(NoticeShown());

  // Back in the good folder the file still says 10, while the manager's memory holds the 20 that
  // did not get written.
  engine::Storage::SetDataFolder(folder.Path());
  engine::Result<std::string> kept = engine::Storage::Read("general.json");
  ASSERT_TRUE(kept.Ok());
  EXPECT_EQ(SaveData::FromJson(*kept).Value().coinsCount, 10) << "the old save stays whole";
  // Nothing is set again here: the retry writes the 20 coins still in memory.
  saves->SaveData();
  kept = engine::Storage::Read("general.json");
  ASSERT_TRUE(kept.Ok());
  EXPECT_EQ(SaveData::FromJson(*kept).Value().coinsCount, 20);
}

TEST_F(SaveFailedNoticeTest, AFolderInTheSavesPlaceIsReportedOnceItIsMovedAside) {
  // A directory takes the save file's name, so the file can be neither read nor replaced until it
  // is moved.
  std::filesystem::create_directories(folder.Path() / "general.json");
  engine::Preferences::SetInt("firstRun", 1);
  ASSERT_TRUE(engine::Preferences::Save());
  Launch();
  engine::Application::StepFrames(3);
  ASSERT_TRUE(NoticeShown());
  EXPECT_EQ(engine::GameObject::Find("SaveFailedNotice")->GetComponent<engine::Text>()->text(),
            SaveManager::kMovedAsideNotice);
  EXPECT_TRUE(engine::Storage::Exists("general.json")) << "saving works again";
}

}  // namespace
}  // namespace game

/*
 * Plays the dungeons from start-up to payout in the real scene: keys refill at launch, a card
 * opens the entry window, entering switches the battle mode, and completing pays and reloads.
 * Tests write a save, launch on it, then press objects by name or call the manager directly. Keys,
 * their refill stamp and crystals live in the save record, while the best difficulty of each
 * dungeon is a preference under the dungeon's name. Table tests therefore begin each row with
 * NextCase and end it with TearDown, so that no row sees the bests of another.
 */
#include "game/progression/dungeons_manager.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/automation/launch_options.h"
#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/game_modes_manager.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/dungeon_data.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/saved_time.h"
#include "game/core/templates.h"
#include "game/progression/dungeon_card.h"
#include "game/scene_lookup.h"

namespace game {
namespace {

using game_test::Find;
using game_test::Interactable;
using game_test::Press;
using game_test::Shown;
using game_test::TextOf;

using engine::Application;
using std::chrono::hours;
using std::chrono::minutes;

// The real scene "Game" on a chosen save: the dungeons tab, its cards and the entry pop-up.
class DungeonsManagerTest : public game_test::BattleSceneTest {
 protected:
  // The collect flag is static and the current culture belongs to the whole process, so both would
  // otherwise carry over into the next test.
  void TearDown() override {
    GameManager::CollectCrystals = false;
    engine::Culture::ResetCurrent();
    BattleSceneTest::TearDown();
  }

  // Needs a launched scene, since the instance is dereferenced unchecked.
  static DungeonsManager& Dungeons() { return *DungeonsManager::Instance(); }
  static const DungeonData& Crypt() { return Core().DungeonDatas.front(); }
  // The clock's now moved by offset, as a stamp.
  static std::string StampAt(std::chrono::seconds offset) {
    return SavedTime::Stamp(engine::DateTime::FromUtc(engine::Clock::Now() + offset));
  }
  // The launch, then the dungeons tab, where the cards are.
  void LaunchOnDungeonsTab(const SaveData& save) {
    LaunchWith(save);
    Press("TabDungeons");
    Application::StepSeconds(0.5f);
  }
  void OpenCrypt() {
    Press("DungeonCard0");
    Application::StepSeconds(0.3f);
  }
  // Difficulties count from 0, so a best of 0 means 1-1 is done and 9 means 1-10. A dungeon
  // without this preference reads as -1.
  static void SetBest(const DungeonData& dungeon, int best) {
    engine::Preferences::SetInt(dungeon.Name, best);
  }
  // The next case of a table: the data folder is kept, so its preferences are cleared.
  void NextCase() {
    // The test framework has already run SetUp before the first row and runs TearDown again after
    // the last, so both must bear being called twice in a row.
    SetUp();
    engine::Preferences::DeleteAll();
  }
};

struct RefillCase {
  const char* what;
  int keys;
  // Hours before now of the last refill; nothing for an empty refill time.
  std::optional<double> stampHoursAgo;
  int keysAfter;
  // Whether the launch is expected to move the refill stamp to now. It also decides which key
  // count the save record should hold.
  bool restamped;
};

TEST_F(DungeonsManagerTest, KeysRefillAtStartUpOnlyOnceSixHoursHavePassedSinceTheLastRefill) {
  // The rows stand on both sides of the limit, and exactly 6.0 h counts as passed. A refill fills
  // up to the capacity of 2 at once: after 30 h there are 2 keys, not one for each six hours.
  const RefillCase cases[] = {
      {"a new save", 0, std::nullopt, 2, true},
      {"one key, 5.9 h", 1, 5.9, 1, false},
      {"one key, 6.0 h", 1, 6.0, 2, true},
      {"no key, 30 h", 0, 30.0, 2, true},
      // Full keys skip the check: the stamp keeps its old time.
      {"two keys, 30 h", 2, 30.0, 2, false},
      // A save edited by hand: more keys than the capacity are the capacity.
      {"nine keys, 1 h", 9, 1.0, 2, false},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    SaveData save;
    save.keysCount = c.keys;
    if (c.stampHoursAgo) {
      // The ratio makes the unit one hour, so fractions can be written in the table; 6.0 becomes
      // 21600 s.
      const auto ago = std::chrono::duration_cast<std::chrono::seconds>(
          std::chrono::duration<double, std::ratio<3600>>(*c.stampHoursAgo));
      save.keysReplanishedTime = StampAt(-ago);
    }
    LaunchOnDungeonsTab(save);
    EXPECT_EQ(Dungeons().KeysCount(), c.keysAfter);
    // Without a refill the record keeps what it read, brought into range by the save check.
    EXPECT_EQ(Save().keysCount, c.restamped ? c.keysAfter : std::min(c.keys, 2));
    if (c.restamped)
      EXPECT_EQ(Save().keysReplanishedTime, SavedTime::StampNow());
    else
      EXPECT_EQ(Save().keysReplanishedTime, save.keysReplanishedTime);
    EXPECT_EQ(TextOf("DungeonCard0Keys"), std::to_string(c.keysAfter) + "/2");
    TearDown();
  }
}

TEST_F(DungeonsManagerTest, TheRefillTimeReadsTheSameUnderEveryCulture) {
  for (const engine::Culture& writer : engine::Culture::All()) {
    // One age lies short of six hours and one beyond. The six spare minutes matter because a
    // culture's form may leave out the seconds, which makes a stamp look up to a minute older.
    for (const auto& [ago, keysAfter] : {std::pair{hours(5) + minutes(54), 1}, {hours(7), 2}}) {
      SCOPED_TRACE(std::string(writer.Name()) + " " + std::to_string(keysAfter));
      NextCase();
      // An older save: the stamp in the general form of the culture the device had then.
      SaveData save;
      save.keysCount = 1;
      save.keysReplanishedTime =
          writer.FormatDateTime(engine::DateTime::FromUtc(engine::Clock::Now() - ago));
      // The reading culture is fixed, so stamps written by the others must be understood without
      // help from the current one.
      ASSERT_TRUE(engine::Culture::SetCurrent("de-DE").Ok());
      LaunchOnDungeonsTab(save);
      EXPECT_EQ(Dungeons().KeysCount(), keysAfter);
      TearDown();
    }
  }
}

TEST_F(DungeonsManagerTest, AStampAheadOfTheClockOrUnreadableRestartsTheWaitFromNow) {
  // One stamp is a valid date 200 hours ahead and the other is no date at all; both must count as
  // zero hours passed.
  for (const std::string& stamp : {StampAt(hours(200)), std::string("next tuesday")}) {
    SCOPED_TRACE(stamp);
    NextCase();
    SaveData save;
    save.keysCount = 0;
    save.keysReplanishedTime = stamp;
    // The capture has to exist before the launch, because the refill check logs its line during
    // start-up.
    engine::Log::Capture log;
    LaunchOnDungeonsTab(save);
    EXPECT_TRUE(log.Contains("Time from replanished keys: 0h"));
    EXPECT_EQ(Dungeons().KeysCount(), 0);
    EXPECT_EQ(Save().keysReplanishedTime, SavedTime::StampNow());
    // Six hours later, not 206, the keys are back.
    engine::Clock::Set(engine::Clock::Now() + hours(6));
    // Keys are checked at start-up, so moving the clock shows no effect until the scene loads
    // again.
    GameManager::Instance()->ReloadScene();
    Application::StepSeconds(4);
    EXPECT_EQ(Dungeons().KeysCount(), 2);
    TearDown();
  }
}

TEST_F(DungeonsManagerTest, RewardsGrowByTwoFiveOrTenCrystalsADifficultyByType) {
  LaunchOnDungeonsTab(SaveData{});
  DungeonData dungeon;
  dungeon.Reward = 50;
  // Difficulty 3 adds three steps to the base of 50: 3 times 2 gives 56, 3 times 5 gives 65 and 3
  // times 10 gives 80.
  const std::pair<DungeonType, int> cases[] = {
      {DungeonType::Zombie, 56}, {DungeonType::Boss, 65}, {DungeonType::Myths, 80}};
  for (const auto& [type, reward] : cases) {
    dungeon.DungeonType = type;
    EXPECT_EQ(DungeonsManager::GetReward(dungeon, 3), reward);
  }
  // A reward at an int's edge stays there instead of wrapping negative.
  dungeon.Reward = INT_MAX;
  // The type is still Myths from the loop, so difficulty 9 would add 90 to a number that has no
  // room left.
  EXPECT_EQ(DungeonsManager::GetReward(dungeon, 9), INT_MAX);
  // By type: the first dungeon of it at the current difficulty; Myths pay nothing here.
  EXPECT_EQ(Dungeons().GetReward(DungeonType::Zombie), Crypt().Reward);
  EXPECT_EQ(Dungeons().GetReward(DungeonType::Myths), 0);
}

TEST_F(DungeonsManagerTest, OnlyZombieDungeonsOfTheTimelineReachedOpen) {
  SaveData save;
  save.timeline = 1;
  LaunchOnDungeonsTab(save);
  for (const auto& card : Dungeons().activeDungeonCards()) {
    const DungeonData& data = *card->data();
    SCOPED_TRACE(data.Name);
    // With the save at timeline 1, a card is open when its type is Zombie and its timeline is 0 or
    // 1.
    EXPECT_EQ(card->Locked(), data.DungeonType != DungeonType::Zombie || data.Timeline > 1);
  }
  // A Boss dungeon is locked even from the first timeline on, and no timeline opens it.
  DungeonData boss;
  boss.DungeonType = DungeonType::Boss;
  boss.Name = "Early Boss";
  // Timeline 0 is reached by every save, so the type alone must keep this card locked.
  boss.Timeline = 0;
  engine::GameObject* made =
      Templates::Instantiate(Core().DungeonCardRef, Dungeons().dungeonsLayout.Get());
  auto* card = made->GetComponent<DungeonCard>();
  // The index goes into the names of the card's parts, which is how TextOf finds
  // "DungeonCard9Timeline" below.
  card->SetIndex(9);
  card->Init(boss);
  EXPECT_TRUE(card->Locked());
  EXPECT_TRUE(card->lockedPanel->activeSelf());
  EXPECT_FALSE(card->unlockedPanel->activeSelf());
  EXPECT_EQ(TextOf("DungeonCard9Timeline"), "Coming soon");
}

TEST(DungeonCardCaption, ALockedCardSaysWhatOpensIt) {
  DungeonData dungeon;
  const struct {
    DungeonType type;
    int timeline;
    const char* caption;
  } cases[] = {
      {DungeonType::Zombie, 1, "Win timeline 1 to open"},
      {DungeonType::Zombie, 2, "Win timeline 2 to open"},
      {DungeonType::Boss, 1, "Coming soon"},
      {DungeonType::Myths, 0, "Coming soon"},
  };
  for (const auto& c : cases) {
    dungeon.DungeonType = c.type;
    dungeon.Timeline = c.timeline;
    EXPECT_EQ(DungeonCard::LockedCaption(dungeon), c.caption);
  }
}

TEST_F(DungeonsManagerTest, TheArrowsOfferTheDifficultiesUpToTheOneAfterTheBest) {
  LaunchOnDungeonsTab(SaveData{});
  // A fresh dungeon offers only 1-1.
  OpenCrypt();
  EXPECT_TRUE(Shown("DungeonEnterWindow"));
  EXPECT_EQ(TextOf("DungeonDifficulty"), "1-1");
  EXPECT_FALSE(Interactable("DungeonPrev"));
  // With no best, the highest difficulty offered is -1 plus one, which is 1-1 itself, so both
  // arrows are dead.
  EXPECT_FALSE(Interactable("DungeonNext"));
  EXPECT_EQ(TextOf("DungeonReward"), std::to_string(Crypt().Reward));

  // Once 1-1 is done the window still opens on it, and the right arrow reaches 1-2.
  SetBest(Crypt(), 0);
  // Pressing the card again makes the window read the new best, so it need not be closed first.
  OpenCrypt();
  EXPECT_EQ(TextOf("DungeonDifficulty"), "1-1");
  EXPECT_TRUE(Interactable("DungeonNext"));
  Press("DungeonNext");
  EXPECT_EQ(TextOf("DungeonDifficulty"), "1-2");
  // One difficulty step adds 2 crystals in a Zombie dungeon.
  EXPECT_EQ(TextOf("DungeonReward"), std::to_string(Crypt().Reward + 2));
  EXPECT_FALSE(Interactable("DungeonNext"));
  EXPECT_TRUE(Interactable("DungeonPrev"));

  // The right arrow stops at 1-10 even with the best at 1-10.
  SetBest(Crypt(), 9);
  OpenCrypt();
  EXPECT_EQ(TextOf("DungeonDifficulty"), "1-10");
  EXPECT_FALSE(Interactable("DungeonNext"));
  // A press on the disabled arrow must not move the difficulty past the tenth.
  Press("DungeonNext");
  EXPECT_EQ(TextOf("DungeonDifficulty"), "1-10");
}

TEST_F(DungeonsManagerTest, EnteringWithAKeyStartsAZombieBattleAndCompletingPaysOnceAndSpendsIt) {
  SaveData save;
  save.keysCount = 2;
  // An hour-old stamp keeps the refill out of the way: without it the reload at the end could
  // bring the spent key back and hide the spending.
  save.keysReplanishedTime = StampAt(-hours(1));
  save.crystalsCount = 10;
  LaunchOnDungeonsTab(save);
  // A best of 1 opens the window on 1-2, and one press of the arrow moves to 1-3. That is
  // difficulty 2, which pays 4 crystals above the base.
  SetBest(Crypt(), 1);
  OpenCrypt();
  Press("DungeonNext");
  ASSERT_TRUE(Interactable("DungeonEnterButton"));
  Press("DungeonEnterButton");
  Application::StepSeconds(0.5f);
  EXPECT_EQ(CurrentModeType(), GameMode::Zombie);
  EXPECT_EQ(Dungeons().Difficulty(), 2);
  EXPECT_FALSE(Shown("DungeonEnterWindow"));
  // Entry spends no key.
  EXPECT_EQ(Dungeons().KeysCount(), 2);

  // The key is spent here and not on entry, so the count goes from 2 to 1 together with the
  // payment.
  Dungeons().CompleteDungeon(Crypt(), false);
  EXPECT_EQ(engine::Preferences::GetInt(Crypt().Name), 2);
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), 10 + Crypt().Reward + 4);
  EXPECT_TRUE(GameManager::CollectCrystals);
  // Both on disk before the reload: the file and the preferences.
  const auto file = SaveData::FromJson(*engine::Storage::Read("general.json"));
  ASSERT_TRUE(file.Ok()) << file.Error();
  EXPECT_EQ(file->keysCount, 1);
  EXPECT_EQ(file->crystalsCount, 10 + Crypt().Reward + 4);
  // Reloading replaces the values in memory with the stored ones, so the next check proves the
  // best was saved.
  engine::Preferences::Reload();
  EXPECT_EQ(engine::Preferences::GetInt(Crypt().Name), 2);

  // The reload lands on the dungeons tab in the default mode.
  Application::StepSeconds(4);
  EXPECT_EQ(CurrentModeType(), GameMode::Default);
  EXPECT_TRUE(Shown("DungeonCard0"));
  EXPECT_EQ(Dungeons().KeysCount(), 1);
}

TEST_F(DungeonsManagerTest, ABestRisesOneStepAtATimeAndNeverFalls) {
  struct Case {
    int best;
    int played;
    int bestAfter;
  };
  // With no best yet, the difficulty played is taken as it is, even 4. After that a best of 3
  // moves only for 4: a lower 2 and a leap to 6 both leave it at 3.
  const Case cases[] = {{-1, 0, 0}, {-1, 4, 4}, {3, 4, 4}, {3, 2, 3}, {3, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.best) + " " + std::to_string(c.played));
    NextCase();
    LaunchOnDungeonsTab(SaveData{});
    // A best of -1 is set up by writing no preference at all.
    if (c.best >= 0) SetBest(Crypt(), c.best);
    // Entering directly gets past the arrows, which would not offer difficulty 6 on a best of 3.
    Dungeons().EnterDungeon(Crypt(), c.played);
    Dungeons().CompleteDungeon(Crypt(), false);
    EXPECT_EQ(DungeonsManager::BestDifficulty(Crypt()), c.bestAfter);
    TearDown();
  }
}

TEST_F(DungeonsManagerTest, WithNoKeyTheAdEntersWhenWatchedAndIsRefusedWithoutAnAd) {
  for (const engine::AdsMode ads : {engine::AdsMode::Fill, engine::AdsMode::None}) {
    SCOPED_TRACE(ads == engine::AdsMode::Fill ? "fill" : "none");
    NextCase();
    engine::LaunchOptions options;
    options.adsMode = ads;
    // Set before the launch, so the game starts up with the chosen ad mode.
    engine::LaunchOptions::Set(options);
    SaveData save;
    save.keysCount = 0;
    save.keysReplanishedTime = StampAt(-hours(1));
    LaunchOnDungeonsTab(save);
    OpenCrypt();
    // Without a key the normal button is dead in both modes. The ad button is shown in both and
    // can be pressed only when there is an ad to play.
    EXPECT_FALSE(Interactable("DungeonEnterButton"));
    ASSERT_TRUE(Shown("DungeonEnterAdButton"));
    if (ads == engine::AdsMode::None) {
      EXPECT_FALSE(Interactable("DungeonEnterAdButton"));
      EXPECT_TRUE(Shown("DungeonNoAd"));
      // This branch leaves the row early, so it has to do the tear-down itself.
      TearDown();
      continue;
    }
    EXPECT_TRUE(Interactable("DungeonEnterAdButton"));
    EXPECT_FALSE(Shown("DungeonNoAd"));
    Press("DungeonEnterAdButton");
    EXPECT_FALSE(Shown("DungeonEnterWindow"));
    // The ad plays to its end before the dungeon opens.
    EXPECT_EQ(CurrentModeType(), GameMode::Default);
    Application::StepSeconds(7);
    EXPECT_EQ(CurrentModeType(), GameMode::Zombie);
    // A battle entered through an ad with no key leaves none.
    Dungeons().CompleteDungeon(Crypt(), false);
    // Spending from 0 stays at 0 and does not go to -1.
    EXPECT_EQ(Dungeons().KeysCount(), 0);
    TearDown();
  }
}

TEST_F(DungeonsManagerTest, EachDungeonIsFoughtOnItsOwnGround) {
  SaveData save;
  save.timeline = 2;
  LaunchOnDungeonsTab(save);
  std::vector<std::string> grounds;
  for (int i = 0; i < 3; ++i) {
    const DungeonData& dungeon = Core().DungeonDatas[static_cast<std::size_t>(i)];
    SCOPED_TRACE(dungeon.Name);
    Dungeons().EnterDungeon(dungeon, 0);
    Application::StepFrames(1);
    BattleField* field =
        GameModesManager::Instance()->CurrentGameMode()->LevelData.BattleField.Get();
    ASSERT_NE(field, nullptr);
    // Checked before the comparison, because two pictures that failed to load could compare as
    // equal.
    ASSERT_TRUE(field->locationBG->sprite());
    EXPECT_EQ(field->locationBG->sprite(), engine::SpriteCache::Load(dungeon.BattleBG));
    grounds.push_back(dungeon.BattleBG);
    // End this battle before the next dungeon is entered, so that each field is read from a battle
    // of its own.
    Levels().BattleEnd();
    Application::StepSeconds(0.3f);
  }
  EXPECT_NE(grounds[0], grounds[1]);
  EXPECT_NE(grounds[1], grounds[2]);
  EXPECT_NE(grounds[0], Core().AgeDatas[0].locationData.background) << "not the first age's meadow";
}

TEST_F(DungeonsManagerTest, TheEndWindowPaysTheDungeonEntered) {
  SaveData save;
  save.timeline = 1;
  LaunchOnDungeonsTab(save);
  // Not the first dungeon on purpose: looking the reward up by type finds the first Zombie
  // dungeon, which would pay the wrong amount here. The two asserts keep that difference real if
  // the designer data changes.
  const DungeonData& marsh = Core().DungeonDatas[1];
  ASSERT_EQ(marsh.DungeonType, DungeonType::Zombie);
  ASSERT_NE(marsh.Reward, Crypt().Reward);
  Dungeons().EnterDungeon(marsh, 0);
  Application::StepSeconds(0.5f);
  Levels().BattleEnd();
  Application::StepSeconds(0.3f);
  EXPECT_EQ(TextOf("DungeonEndReward"), std::to_string(marsh.Reward));
  const int crystals = CurrencyManager::Instance()->CrystalsCount();
  Press("DungeonEndCollect");
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals + marsh.Reward);
  EXPECT_EQ(DungeonsManager::BestDifficulty(marsh), 0);
  // The best must be stored for the dungeon entered, and the first one stays unplayed at -1.
  EXPECT_EQ(DungeonsManager::BestDifficulty(Crypt()), -1);
}

}  // namespace
}  // namespace game

/*
 * Checks that the game's clock counts real elapsed time, jumps ahead when the device clock is
 * later and never goes back. The first test feeds pairs of wall and elapsed time to one GameClock.
 * The second launches the whole game several times under changed device clocks and looks at which
 * waits have ended. What one launch hands to the next goes through the saved record, so each run
 * has to quit before the next one starts.
 */
#include "game/core/game_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "game/core/save_manager.h"
#include "game/core/saved_time.h"
#include "game/game_scene_fixture.h"
#include "game/progression/dungeons_manager.h"
#include "game/progression/quests_manager.h"
#include "game/rewards/my_ads_manager.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using TimePoint = GameClock::TimePoint;

const TimePoint kT0 = engine::DateTime{2026, 12, 23, 10, 0, 0}.ToUtcTimePoint();

TEST(GameClock, RunsWithRealTimeAndCatchesUpWithTheWallButNeverRunsBack) {
  struct Reading {
    hours wall;
    minutes elapsed;
    minutes counted;  // from kT0
  };
  GameClock clock(kT0, kT0 - hours{48}, {});
  // The rows build on each other. Each adds the minutes since the row before, then takes the wall
  // clock if that is later: at elapsed 31 the count would be 31, but the wall says 60, so 60
  // holds; at elapsed 40 nine more minutes make 69, as the wall now lies behind.
  const Reading readings[] = {
      {hours{-48}, minutes{0}, minutes{0}},  // the clock is two days back: hold at what was counted
      {hours{-48}, minutes{30}, minutes{30}},   // play time counts
      {hours{1}, minutes{31}, minutes{60}},     // the clock put right: catch up with it
      {hours{-5}, minutes{40}, minutes{69}},    // set back during the run: real time only
      {hours{30}, minutes{41}, minutes{1800}},  // put forward: follow it
  };
  for (const Reading& r : readings) {
    EXPECT_EQ(clock.Read(kT0 + r.wall, r.elapsed), kT0 + r.counted)
        << "wall " << r.wall.count() << " h, elapsed " << r.elapsed.count() << " min";
  }
  // Elapsed time falls from 41 to 20 minutes here, and the count stays at 1800 instead of losing
  // 21.
  EXPECT_EQ(clock.Read(kT0, minutes{20}), kT0 + minutes{1800}) << "a steady reading going back";
  // With no recorded time the count starts from the wall clock given at construction, and the 5
  // elapsed minutes come on top.
  EXPECT_EQ(GameClock(std::nullopt, kT0, {}).Read(kT0, minutes{5}), kT0 + minutes{5});
}

// Launches of the real game under a sequence of clock settings, all starting from the same
// record: both keys used, both free-crystal ads watched and the quests' pause begun, all at kT0.
class ClockSequenceTest : public game_test::GameSceneTest {
 protected:
  struct Run {
    hours wall;             // the device clock at launch, from kT0
    minutes played{0};      // real time before the quit
    bool spendAll = false;  // use the keys and ads and begin a pause again before quitting
  };
  struct Ready {
    bool keys;
    bool ads;
    bool quests;
    friend bool operator==(const Ready&, const Ready&) = default;
  };

  // The stamp goes to all three waits, while the clock's own record stays at kT0, so a case can
  // spoil the stamps and still start from a good count.
  void WriteStart(const std::string& stamp) {
    SaveData save;
    save.keysCount = 0;
    save.freeCrystalsAdsCount = 0;
    save.activeQuest = 1;
    save.tutorCompleted = true;
    save.dailyCompletedQuests = 0;
    save.keysReplanishedTime = stamp;
    save.freeCrystalsWatchTime = stamp;
    save.DailyQuestsCompleteTime = stamp;
    save.gameClockTime = SavedTime::Stamp(engine::DateTime::FromUtc(kT0));
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()));
    engine::Preferences::SetInt("firstRun", 1);
    ASSERT_TRUE(engine::Preferences::Save());
  }

  void Start(const Run& run) {
    // The device clock is set before the launch, so that start-up already sees the case's time.
    engine::Clock::Set(kT0 + run.wall);
    LaunchAndLoad();
  }

  void Quit(const Run& run) {
    if (run.spendAll) {
      // Spending comes before the play time below, so the hours played in this run count towards
      // the new waits.
      SaveData& save = SaveManager::Instance()->GameData();
      save.keysCount = 0;
      save.freeCrystalsAdsCount = 0;
      save.keysReplanishedTime = save.freeCrystalsWatchTime = save.DailyQuestsCompleteTime =
          SavedTime::StampNow();
    }
    // Play time has to pass before the quit, or the saved count would lack it: 6 h played at two
    // days back must fill the keys at the next launch.
    engine::Clock::Advance(run.played);
    engine::Application::Quit();
    engine::Application::Shutdown();
    engine::Preferences::Reload();
  }

  // Keys are ready only at the full kMaxKeys, ads from one up. During the quests' pause the active
  // type reads as None, although the starting record holds activeQuest 1.
  static Ready Seen() {
    return {DungeonsManager::Instance()->KeysCount() == DungeonsManager::kMaxKeys,
            MyAdsManager::Instance()->FreeCrystalsAdsCount() > 0,
            QuestsManager::Instance()->activeQuestType() != QuestType::None};
  }
};

TEST_F(ClockSequenceTest, NoClockChangeGivesMoreThanRealTimeOrHoldsAWaitPastItsLength) {
  const std::string atT0 = "2026-12-23T10:00:00Z";
  struct Case {
    const char* what;
    std::string stamps;
    std::vector<Run> runs;  // the last one is looked at after its launch
    Ready ready;
  };
  // The waits differ in length, which the mixed results show: 6 h after a restart only the keys
  // are back, after 9 h the ads too, after 12 h all three. In the "all spent" case the waits begin
  // at a count of 48 h; the device then says 1 h, the count holds, and 13 h of play end them.
  const Case cases[] = {
      {"right, 1 h later", atT0, {{hours{1}}}, {false, false, false}},
      {"right, 13 h later", atT0, {{hours{13}}}, {true, true, true}},
      {"back two days", atT0, {{hours{-48}}}, {false, false, false}},
      {"back two days, then right an hour later",
       atT0,
       {{hours{-48}, minutes{1}}, {hours{1}}},
       {false, false, false}},
      {"back and right, twice",
       atT0,
       {{hours{-48}}, {hours{1}}, {hours{-48}}, {hours{2}}},
       {false, false, false}},
      {"back two days, 6 h played there",
       atT0,
       {{hours{-48}, hours{6}}, {hours{-42}}},
       {true, false, false}},
      {"back two days, 13 h played, then right",
       atT0,
       {{hours{-48}, hours{13}}, {hours{1}}},
       {true, true, true}},
      {"forward two days", atT0, {{hours{48}}}, {true, true, true}},
      {"forward two days, all spent, right again: play time still ends every wait",
       atT0,
       {{hours{48}, minutes{0}, true}, {hours{1}, hours{13}}, {hours{14}}},
       {true, true, true}},
      {"stamps far in the future restart each wait once",
       "2200-01-01T00:00:00Z",
       {{hours{1}}, {hours{7}}},
       {true, false, false}},
      {"stamps far in the future, a full wait later",
       "2200-01-01T00:00:00Z",
       {{hours{1}}, {hours{13}}},
       {true, true, true}},
      {"unreadable stamps restart each wait once",
       "next tuesday",
       {{hours{0}}, {hours{9}}},
       {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework calls this pair only around the whole test. Calling it by hand gives each case
    // a fresh fixture and leaves the last SetUp to the framework's own TearDown.
    TearDown();
    SetUp();
    WriteStart(c.stamps);
    // The last run is launched but not quit, so its played and spendAll have no effect.
    for (std::size_t i = 0; i + 1 < c.runs.size(); ++i) {
      Start(c.runs[i]);
      Quit(c.runs[i]);
    }
    Start(c.runs.back());
    const Ready seen = Seen();
    EXPECT_EQ(seen.keys, c.ready.keys);
    EXPECT_EQ(seen.ads, c.ready.ads);
    EXPECT_EQ(seen.quests, c.ready.quests);
  }
}

}  // namespace
}  // namespace game

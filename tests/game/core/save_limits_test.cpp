/*
 * Checks that SaveLimits::Apply brings a save record's out-of-range members back into range, in
 * place, and returns the names of those it changed. The direct tests build records in memory and
 * use the limits from FiveAges, with the clock frozen because future times are judged against now.
 * The last test instead writes an edited record to storage and launches the game, showing that the
 * limits also take effect on loading.
 */
#include "game/core/save_limits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "game/core/save_manager.h"
#include "game/game_scene_fixture.h"
#include "game/progression/upgrade_manager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These are counts, not highest indexes: with ages at 5, playerAge may run from 0 to 4, while
// locationsCompleted may reach 5 itself.
SaveLimits FiveAges() {
  SaveLimits limits;
  limits.ages = 5;
  limits.cardsLevels = 5;
  limits.unitsPerAge = 4;
  limits.tutorialSteps = 16;
  return limits;
}

class SaveLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Freezing holds now at exactly 10:00:00, so a replaced stamp can be compared as text.
    engine::Clock::Freeze();
    engine::Clock::Set(engine::DateTime{2026, 12, 23, 10, 0, 0}.ToUtcTimePoint());
  }
  void TearDown() override { engine::Clock::Reset(); }
};

TEST_F(SaveLimitsTest, AFreshRecordAndOneAtEveryEdgeStayAsTheyAre) {
  SaveData fresh;
  EXPECT_THAT(FiveAges().Apply(fresh), IsEmpty());
  EXPECT_EQ(fresh, SaveData());

  SaveData edges;
  edges.coinsCount = INT_MAX;
  edges.playerAge = 4;
  edges.locationsCompleted = 5;
  edges.timeline = SaveLimits::kMaxTimeline;
  edges.tutorStepsCompleted = 16;
  // Minus one is inside the range of activeQuest, so it must not be raised to 0.
  edges.activeQuest = -1;
  // Equal to the frozen now: only a later time counts as future.
  edges.rateUsTime = "2026-12-23T10:00:00Z";
  const SaveData before = edges;
  EXPECT_THAT(FiveAges().Apply(edges), IsEmpty());
  EXPECT_EQ(edges, before);
}

TEST_F(SaveLimitsTest, BringsEveryOutOfRangeMemberBackAndLogsIt) {
  SaveData data;
  data.coinsCount = -1;
  data.timeline = -5;
  data.battleNumber = INT_MAX;
  data.playerAge = 99;
  data.foodLevel = 0;
  data.activeQuest = 42;
  // NaN compares false with both bounds, so a plain clamp would let it through; it has to become
  // 0.
  data.activeQuestProgress = NAN;
  data.tutorStepsCompleted = 999;
  data.BonusCardInGamesDatas.push_back({"Stone Skin", true, -3, 2});
  engine::Log::Capture log;

  // ElementsAre fixes the order of the names as well as the set. The card's level of -3 is
  // reported under a path, while its count of 2 passes.
  EXPECT_THAT(
      FiveAges().Apply(data),
      ElementsAre("coinsCount", "timeline", "battleNumber", "playerAge", "foodLevel", "activeQuest",
                  "activeQuestProgress", "tutorStepsCompleted", "BonusCardInGamesDatas/Level"));
  EXPECT_EQ(data.coinsCount, 0);
  EXPECT_EQ(data.timeline, 0);
  EXPECT_EQ(data.battleNumber, SaveLimits::kMaxCount);
  EXPECT_EQ(data.playerAge, 4);
  EXPECT_EQ(data.foodLevel, 1);
  EXPECT_EQ(data.activeQuest, 5);
  EXPECT_EQ(data.activeQuestProgress, 0);
  EXPECT_EQ(data.tutorStepsCompleted, 16);
  EXPECT_EQ(data.BonusCardInGamesDatas[0].Level, 0);
  EXPECT_TRUE(log.Contains("[error] save: playerAge 99 is outside 0..4; using 4"))
      << ::testing::PrintToString(log.Lines());
}

TEST_F(SaveLimitsTest, ATimeInTheFutureBecomesNowAndOthersStay) {
  SaveData data;
  data.keysReplanishedTime = "2030-01-01T00:00:00Z";
  data.freeCrystalsWatchTime = "2026-12-23T09:00:00Z";
  data.rateUsTime = "not a time";
  EXPECT_THAT(FiveAges().Apply(data), ElementsAre("keysReplanishedTime"));
  EXPECT_EQ(data.keysReplanishedTime, "2026-12-23T10:00:00Z");
  EXPECT_EQ(data.freeCrystalsWatchTime, "2026-12-23T09:00:00Z");
  EXPECT_EQ(data.rateUsTime, "not a time") << "an unreadable time is the reader's to treat";
}

class SaveLimitsAtLoadTest : public game_test::GameSceneTest {};

TEST_F(SaveLimitsAtLoadTest, AnEditedSaveLoadsInRangeAndPricesStayPositive) {
  SaveData edited;
  edited.timeline = -5;
  edited.coinsCount = -1;
  edited.playerAge = 99;
  edited.healthLevel = INT_MAX;
  // The record and the marker must both be on disk before the launch, as an earlier run would have
  // left them.
  ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", edited.ToJson()));
  engine::Preferences::SetInt("firstRun", 1);
  ASSERT_TRUE(engine::Preferences::Save());

  LaunchAndLoad();
  const SaveData& loaded = SaveManager::Instance()->GameData();
  EXPECT_EQ(loaded.timeline, 0);
  EXPECT_EQ(loaded.coinsCount, 0);
  EXPECT_EQ(loaded.playerAge, 4);
  EXPECT_EQ(loaded.healthLevel, SaveLimits::kMaxCount);
  UpgradeManager* upgrades = UpgradeManager::Instance();
  ASSERT_NE(upgrades, nullptr);
  EXPECT_GT(upgrades->CalculatePrice(upgrades->FoodLevel, upgrades->UpgradeFoodPriceInfo), 0);
}

}  // namespace
}  // namespace game

/*
 * Checks that out-of-range numbers in a save record are forced back into the game's ranges, first
 * on records built in memory and last through a real load. A hand-written map of ranges is set
 * against the member tables: a probe looks up each int or float row by name, writes values at and
 * beyond its edges, and applies the limits. The number of probed rows must match the size of the
 * map, so neither side can gain a number alone. The remaining tests cover the tables' field
 * pointers, the log lines, the source of the limits, and what the managers hold after an edited
 * file is loaded.
 */
#include "game/core/save_limits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "game/core/config_loader.h"
#include "game/core/save_manager.h"
#include "game/core/save_member.h"
#include "game/game_scene_fixture.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/dungeons_manager.h"
#include "game/progression/quests_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/rewards/my_ads_manager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Upper edges in Expected() follow from these counts, so the two must change together. An index
// stops one below its count (ages 5 gives playerAge 0..4), while an amount may reach it (keys 2
// gives keysCount 0..2).
SaveLimits FiveAges() {
  SaveLimits limits;
  limits.ages = 5;
  limits.cardsLevels = 5;
  limits.specificUnits = 3;
  limits.quests = 6;
  limits.rewardsPerPause = 4;
  limits.tutorialSteps = 16;
  limits.keys = 2;
  limits.freeCrystalsAds = 2;
  return limits;
}

// Both ends are allowed values.
struct ExpectedRange {
  int min;
  int max;
};

// What the game allows of each number with FiveAges(), written out independently of the table.
const std::map<std::string, ExpectedRange, std::less<>>& Expected() {
  // The transparent std::less<> lets find() take a row's name without first turning it into a
  // std::string. activeQuest is the one number with a negative minimum: quests 6 gives the indexes
  // 0..5, and -1 is accepted too.
  static const std::map<std::string, ExpectedRange, std::less<>> ranges = {
      {"coinsCount", {0, INT_MAX}},
      {"crystalsCount", {0, INT_MAX}},
      {"lvl", {0, 4}},
      {"timeline", {0, 999}},
      {"battleNumber", {0, SaveLimits::kMaxCount}},
      {"winsCounter", {0, SaveLimits::kMaxCount}},
      {"winsDungCounter", {0, SaveLimits::kMaxCount}},
      {"dungeonBattleNumber", {0, SaveLimits::kMaxCount}},
      {"dungeonCompletedNumber", {0, SaveLimits::kMaxCount}},
      {"ageBattleNumber", {0, SaveLimits::kMaxCount}},
      {"locationsCompleted", {0, 5}},
      {"playerAge", {0, 4}},
      {"bonusCardsLevel", {0, 4}},
      {"bonusCardsCount", {0, SaveLimits::kMaxCount}},
      {"upgradeFoodLvl", {1, SaveLimits::kMaxCount}},
      {"upgradeHealthLvl", {1, SaveLimits::kMaxCount}},
      {"foodLevel", {1, SaveLimits::kMaxCount}},
      {"healthLevel", {1, SaveLimits::kMaxCount}},
      {"activeQuest", {-1, 5}},
      {"questOrder", {0, 5}},
      {"questCompleted", {0, SaveLimits::kMaxCount}},
      {"specificUnitIndex", {0, 2}},
      {"dailyCompletedQuests", {0, 4}},
      {"activeQuestProgress", {0, SaveLimits::kMaxCount}},
      {"adlessQuestSeconds", {0, SaveLimits::kMaxCount}},
      {"keysCount", {0, 2}},
      {"freeCrystalsAdsCount", {0, 2}},
      {"freeCrystalsWatchCount", {0, SaveLimits::kMaxCount}},
      {"tutorStepsCompleted", {0, 16}},
      {"saveVersion", {0, 1}},
      {"Level", {0, SaveLimits::kMaxCardLevel}},
      {"CardsCollected", {0, SaveLimits::kMaxCount}},
  };
  return ranges;
}

// Sets one number of a record through its row, applies the limits and reports what it became.
class EdgeProbe {
 public:
  explicit EdgeProbe(const SaveLimits& limits) : limits_(limits) {}

  // Rows that are neither int nor float pass through uncounted. A failed ASSERT_NE returns from
  // this function, so a number without a range also stays out of the count.
  template <typename Record, typename T>
  void CheckRow(const SaveMember<Record, T>& row, std::size_t& checked) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
      SCOPED_TRACE(std::string(row.name));
      const auto found = Expected().find(row.name);
      ASSERT_NE(found, Expected().end()) << "a number without an expected range";
      const auto [min, max] = found->second;
      // The edges the row declares are compared first; the Expect calls then show that Apply()
      // really enforces them.
      EXPECT_EQ(row.range.min.Of(limits_), min);
      EXPECT_EQ(row.range.max.Of(limits_), max);
      Expect(row, static_cast<T>(min), static_cast<T>(min), false);
      Expect(row, static_cast<T>(max), static_cast<T>(max), false);
      // The subtraction is done in long long, and the guard keeps the result within int. For
      // activeQuest this writes -2 and expects -1.
      if (min > INT_MIN) Expect(row, static_cast<T>(min - 1LL), static_cast<T>(min), true);
      if constexpr (std::is_same_v<T, float>) {
        // One past a float's edge rounds back onto it.
        Expect(row, 2.0f * static_cast<float>(max), static_cast<T>(max), true);
        // NaN compares false with everything, so a check made only of < and > would let it
        // through. It must land on the minimum and be reported as a change.
        Expect(row, NAN, static_cast<T>(min), true);
      } else if (max < INT_MAX) {
        // A maximum of INT_MAX skips this step, because max + 1 would overflow int. With max 4, 5
        // is written and 4 expected.
        Expect(row, max + 1, max, true);
      }
      ++checked;
    }
  }

 private:
  template <typename Record, typename T>
  void Expect(const SaveMember<Record, T>& row, T value, T expected, bool changes) {
    // Each call starts from a new default record, so at most one number is out of range and
    // Apply() returns one name or none. This needs the defaults themselves to be in range.
    SaveData data;
    // Card rows need a card to write into.
    data.BonusCardInGamesDatas.emplace_back("Stone Skin");
    Record& record = Target<Record>(data);
    record.*row.field = value;
    const std::vector<std::string> changed = limits_.Apply(data);
    EXPECT_EQ(Target<Record>(data).*row.field, expected) << "from " << value;
    EXPECT_EQ(changed.size(), changes ? 1u : 0u) << ::testing::PrintToString(changed);
  }

  // Picks the object a row's field pointer applies to. A card row gets the first card, so the list
  // must not be empty here.
  template <typename Record>
  static Record& Target(SaveData& data) {
    if constexpr (std::is_same_v<Record, SaveData>) {
      return data;
    } else {
      return data.BonusCardInGamesDatas.front();
    }
  }

  // Held by reference, so the limits must outlive the probe; a temporary passed to the constructor
  // would dangle.
  const SaveLimits& limits_;
};

class SaveLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Freeze();
    engine::Clock::Set(engine::DateTime{2026, 12, 23, 10, 0, 0}.ToUtcTimePoint());
  }
  // The clock is shared by the whole process, so a frozen time would otherwise carry over into
  // later tests.
  void TearDown() override { engine::Clock::Reset(); }
};

TEST_F(SaveLimitsTest, EveryNumberOfTheTableKeepsBothEdgesAndComesBackFromBeyondThem) {
  const SaveLimits limits = FiveAges();
  EdgeProbe probe(limits);
  // One counter runs through both tables, because Expected() holds the record's and the card's
  // numbers in one map.
  std::size_t checked = 0;
  for (const auto& row : SaveMembers())
    std::visit([&](const auto& m) { probe.CheckRow(m, checked); }, row);
  for (const auto& row : CardMembers())
    std::visit([&](const auto& m) { probe.CheckRow(m, checked); }, row);
  EXPECT_EQ(checked, Expected().size()) << "an expected range with no row";
}

TEST_F(SaveLimitsTest, EveryRowOfTheTableIsItsOwnMember) {
  // Each row writes a value no other row's default has; a row pointing at another row's field
  // would overwrite it.
  SaveData data;
  int next = 7;
  for (const auto& row : SaveMembers()) {
    std::visit(
        [&](const auto& m) {
          using T = std::decay_t<decltype(data.*m.field)>;
          if constexpr (std::is_same_v<T, int>) data.*m.field = next++;
          if constexpr (std::is_same_v<T, std::string>) data.*m.field = std::string(m.name);
        },
        row);
  }
  // Starting again at 7 replays the sequence in the same row order. If two int rows shared a
  // field, the earlier one would read back the later one's higher number.
  next = 7;
  for (const auto& row : SaveMembers()) {
    std::visit(
        [&](const auto& m) {
          using T = std::decay_t<decltype(data.*m.field)>;
          if constexpr (std::is_same_v<T, int>) {
            EXPECT_EQ(data.*m.field, next++) << m.name;
          } else if constexpr (std::is_same_v<T, std::string>) {
            EXPECT_EQ(data.*m.field, m.name);
          }
        },
        row);
  }
}

TEST_F(SaveLimitsTest, LogsEachChangeWithTheValueItHadAndGot) {
  SaveData data;
  data.playerAge = 99;
  data.freeCrystalsAdsCount = 99999;
  // Only the 999999999 is out of range, so the card adds a single name to the result.
  data.BonusCardInGamesDatas.push_back({"Stone Skin", true, 999999999, 2});
  // Has to exist before Apply() runs, or the lines would be missed.
  engine::Log::Capture log;
  EXPECT_THAT(FiveAges().Apply(data),
              ElementsAre("playerAge", "freeCrystalsAdsCount", "BonusCardInGamesDatas/Level"));
  EXPECT_TRUE(log.Contains("[error] save: playerAge 99 is outside 0..4; using 4"))
      << ::testing::PrintToString(log.Lines());
  EXPECT_TRUE(log.Contains(
      "[error] save: BonusCardInGamesDatas/Level 999999999 is outside 0..100; using 100"));
}

TEST(SaveLimitsFromData, TakeTheGameRulesAndTheDesignerCounts) {
  ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  const GameConfig& config = CurrentConfig();
  const SaveLimits limits = SaveLimits::From(config.core, config.scene);
  // Expected values come from the loaded config or from the managers' constants, so a change in
  // the data does not break this test.
  EXPECT_EQ(limits.ages, static_cast<int>(config.core.AgeDatas.size()));
  EXPECT_EQ(limits.cardsLevels, static_cast<int>(config.core.CardsLevelDatas.size()));
  EXPECT_EQ(limits.quests, static_cast<int>(config.scene.quests.size()));
  EXPECT_EQ(limits.tutorialSteps, static_cast<int>(config.scene.tutorialStepsAction.size()));
  EXPECT_EQ(limits.keys, DungeonsManager::kMaxKeys);
  EXPECT_EQ(limits.freeCrystalsAds, config.scene.rewardAds.maxFreeCrystalsAds);
  EXPECT_EQ(limits.specificUnits, QuestsManager::kSpecificUnitChoices);
  EXPECT_EQ(limits.rewardsPerPause, QuestsManager::kRewardsPerPause);
}

class SaveLimitsAtLoadTest : public game_test::GameSceneTest {};

TEST_F(SaveLimitsAtLoadTest, AnEditedSaveLoadsInRangeAndPricesStayPositive) {
  SaveData edited;
  edited.timeline = -5;
  edited.coinsCount = -1;
  edited.playerAge = 99;
  edited.healthLevel = INT_MAX;
  edited.freeCrystalsAdsCount = 99999;
  edited.keysCount = 99;
  const std::string card = CurrentConfig().core.BonusCards.front().Name;
  edited.BonusCardInGamesDatas.push_back({card, true, 999999999, 0});
  ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", edited.ToJson()));
  // Sets the marker a first launch leaves behind, so this one looks like a later launch.
  engine::Preferences::SetInt("firstRun", 1);
  ASSERT_TRUE(engine::Preferences::Save());

  LaunchAndLoad();
  const SaveData& loaded = SaveManager::Instance()->GameData();
  EXPECT_EQ(loaded.timeline, 0);
  EXPECT_EQ(loaded.coinsCount, 0);
  // Rests on the loaded config: 4 is the last index while it lists five ages.
  EXPECT_EQ(loaded.playerAge, 4);
  EXPECT_EQ(loaded.healthLevel, SaveLimits::kMaxCount);
  ASSERT_NE(MyAdsManager::Instance(), nullptr);
  // Asking the managers, not the record, shows that the limited numbers are the ones the game
  // works with.
  EXPECT_EQ(MyAdsManager::Instance()->FreeCrystalsAdsCount(), 2);
  ASSERT_NE(DungeonsManager::Instance(), nullptr);
  EXPECT_EQ(DungeonsManager::Instance()->KeysCount(), 2);
  const BonusCardInGameData* record = BonusCardsManager::Instance()->GetCardInGameData(card);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Level, SaveLimits::kMaxCardLevel);
  UpgradeManager* upgrades = UpgradeManager::Instance();
  ASSERT_NE(upgrades, nullptr);
  EXPECT_GT(upgrades->CalculatePrice(upgrades->FoodLevel, upgrades->UpgradeFoodPriceInfo), 0);
}

}  // namespace
}  // namespace game

/*
 * Plays the food boost offer through in the launched battle scene, with one save per launch. A
 * test sets the battle counters, launches, starts a battle and looks the widgets up by name, so a
 * hidden one is simply not found. A press leads through the ad to the food counter.
 */
#include "game/rewards/food_boost_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "game/rewards/reward_views_fixture.h"

namespace game {
namespace {

using engine::Application;

class FoodBoostViewTest : public game_test::RewardViewsTest {};

TEST_F(FoodBoostViewTest, IsOfferedLaterInAnAgeAndHiddenForTheRestOfTheBattleOnceTaken) {
  SaveData save;
  save.battleNumber = 5;
  save.ageBattleNumber = 2;
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  StartBattle();
  ASSERT_TRUE(Shown("FoodBoostButton"));
  const int boost = Ads().AdsFoodBoostValue();
  ASSERT_GT(boost, 0);
  EXPECT_EQ(TextOf("FoodBoostReward"), std::to_string(boost));

  const float before = Food().foodCount;
  ButtonOf("FoodBoostButton").onClick.Invoke();
  EXPECT_TRUE(ButtonOf("FoodBoostButton").onClick.ListenerCount() == 0)
      << "a second press starts nothing";
  Application::StepSeconds(kWatchSeconds);
  // At least the boost, since production may add food while the ad runs.
  EXPECT_GE(Food().foodCount, before + static_cast<float>(boost));
  EXPECT_FALSE(Shown("FoodBoostButton"));
  Application::StepSeconds(20);
  EXPECT_FALSE(Shown("FoodBoostButton"));
}

TEST_F(FoodBoostViewTest, IsNotOfferedEarlyInAnAgeNorWithoutALoadedAd) {
  SaveData save;
  save.battleNumber = 5;
  save.ageBattleNumber = 1;
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  StartBattle();
  EXPECT_FALSE(Shown("FoodBoostButton"));
  Application::Shutdown();

  // A counter of 4 is beyond the 2 at which the offer shows above, so the missing ad is what hides
  // it here.
  save.ageBattleNumber = 4;
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save, engine::AdsMode::None));
  StartBattle();
  EXPECT_FALSE(Shown("FoodBoostButton"));
}

}  // namespace
}  // namespace game

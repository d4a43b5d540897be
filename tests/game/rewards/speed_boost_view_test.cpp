/*
 * Launches the battle scene once per case and checks that the speed indicator shows only with an
 * earlier battle in the save and an ad available.
 */
#include "game/rewards/speed_boost_view.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "game/rewards/reward_views_fixture.h"

namespace game {
namespace {

class SpeedBoostViewTest : public game_test::RewardViewsTest {};

TEST_F(SpeedBoostViewTest, StatesThePermanentBoostFromTheSecondBattleWhileAnAdIsLoaded) {
  const struct {
    int battlesBefore;
    engine::AdsMode ads;
    bool shown;
  } cases[] = {
      {0, engine::AdsMode::Fill, false},
      {1, engine::AdsMode::Fill, true},
      {1, engine::AdsMode::None, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.battlesBefore);
    SaveData save;
    save.battleNumber = c.battlesBefore;
    // A fatal failure inside LaunchWith returns only from that helper, so the wrapper ends the
    // test before StartBattle runs on a scene that did not load.
    ASSERT_NO_FATAL_FAILURE(LaunchWith(save, c.ads));
    StartBattle();
    EXPECT_EQ(Shown("SpeedIndicator"), c.shown);
    if (c.shown) {
      EXPECT_EQ(TextOf("SpeedIndicatorLabel"), "Permanent");
      EXPECT_EQ(TextOf("SpeedIndicatorRate"), "\u00d71.5");
      EXPECT_TRUE(ButtonOf("SpeedIndicator").onClick.ListenerCount() == 0)
          << "pressing it does nothing";
    }
    // Ends this launch so the next case starts from its own save and ad mode.
    engine::Application::Shutdown();
  }
}

}  // namespace
}  // namespace game

/*
 * Checks the free crystals offer in the shop, from the text of its label to the crystals paid. The
 * view tests launch the scene with a save and open the tab by its button. The label then shows the
 * ads left, the time until the refill or a waiting mark, and the button has a listener only while
 * an ad can be watched.
 */
#include "game/rewards/shop_view.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/clock.h"
#include "game/core/currency_manager.h"
#include "game/core/saved_time.h"
#include "game/progression/quests_manager.h"
#include "game/rewards/reward_views_fixture.h"

namespace game {
namespace {

using engine::Application;

class ShopViewTest : public game_test::RewardViewsTest {
 protected:
  void OpenShop() {
    ButtonOf("TabShop").onClick.Invoke();
    Application::StepFrames(1);
  }
};

// 28200 s are 7 hours and 3000 s, which is 50 minutes. Leftover seconds are dropped, so 3599 stays
// at 59 minutes; negative times show as zero, and hours run on past a day, as 90061 s show.
TEST_F(ShopViewTest, ReloadTimeShowsWholeHoursAndTwoDigitMinutes) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{28200, "7h 50m"}, {300, "0h 05m"}, {3599, "0h 59m"},  {28800, "8h 00m"},
               {59.9f, "0h 00m"}, {-4, "0h 00m"},  {90061, "25h 01m"}};
  for (const auto& c : cases) EXPECT_EQ(ShopView::FormatReloadTime(c.seconds), c.text) << c.seconds;
}

TEST_F(ShopViewTest, EachAdPaysCrystalsUntilTheAllowanceIsUsedUpThenShowsTheRefill) {
  SaveData save;
  // The daily quest of watching ads counts them.
  save.questOrder = 3;
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save));
  QuestsManager& quests = *QuestsManager::Instance();
  ASSERT_EQ(quests.activeQuestType(), QuestType::WatchAds);
  OpenShop();
  EXPECT_EQ(TextOf("FreeCrystalsCount"), "2/2");
  EXPECT_TRUE(ButtonOf("FreeCrystalsButton").IsInteractable());
  const int crystals = CurrencyManager::Instance()->CrystalsCount();

  ButtonOf("FreeCrystalsButton").onClick.Invoke();
  // The extra seconds let the next ad load; until then the offer would show the waiting mark
  // instead of the count.
  Application::StepSeconds(kWatchSeconds + kNextAdSeconds);
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals + 100);
  EXPECT_EQ(TextOf("FreeCrystalsCount"), "1/2");
  EXPECT_EQ(quests.ActiveQuestProgress(), 1);

  ButtonOf("FreeCrystalsButton").onClick.Invoke();
  Application::StepSeconds(kWatchSeconds + kNextAdSeconds);
  EXPECT_EQ(CurrencyManager::Instance()->CrystalsCount(), crystals + 200);
  EXPECT_TRUE(quests.IsActiveQuestComplete());
  // The reload began with the second ad's reward, a few seconds ago.
  EXPECT_EQ(TextOf("FreeCrystalsCount"), "7h 59m");
  EXPECT_FALSE(ButtonOf("FreeCrystalsButton").IsInteractable());
  EXPECT_TRUE(ButtonOf("FreeCrystalsButton").onClick.ListenerCount() == 0);
}

TEST_F(ShopViewTest, WithoutALoadedAdShowsTheWaitingMarkEvenWhenTheAllowanceIsUsedUp) {
  SaveData save;
  save.freeCrystalsAdsCount = 0;
  // A fresh stamp keeps the allowance at 0, since an empty one would refill it at the start. Both
  // reasons to refuse an ad then hold, and the waiting mark wins over the countdown.
  save.freeCrystalsWatchTime = SavedTime::StampNow();
  ASSERT_NO_FATAL_FAILURE(LaunchWith(save, engine::AdsMode::None));
  OpenShop();
  EXPECT_EQ(TextOf("FreeCrystalsCount"), "...");
  EXPECT_TRUE(ButtonOf("FreeCrystalsButton").onClick.ListenerCount() == 0);
}

}  // namespace
}  // namespace game

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/platform/preferences.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/buy_unit_card.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"

namespace game {
namespace {

using game_test::BattleSceneTest;

SaveData Wallet(int coins, int timeline = 0) {
  SaveData save;
  save.coinsCount = coins;
  save.timeline = timeline;
  return save;
}

int Coins() {
  return CurrencyManager::Instance()->CoinsCount();
}

BuyUnitCard& Card(size_t slot) {
  return *LevelManager::Instance()->buyUnitCards().at(slot);
}

UnitData& Roster(size_t slot) {
  return CurrentConfig().core.AgeDatas[0].unitDatas[slot];
}

TEST_F(BattleSceneTest, StartingUnitShowsAsBoughtWithoutAPreferenceKey) {
  LaunchWith({});
  ASSERT_EQ(Levels().buyUnitCards().size(), CurrentConfig().core.AgeDatas[0].unitDatas.size());
  EXPECT_TRUE(Card(0).UnitData()->Bought);
  EXPECT_FALSE(Card(0).buyBtn->gameObject()->activeSelf());
  EXPECT_FALSE(engine::Preferences::HasKey(Roster(0).Name + "0"));
  EXPECT_TRUE(Card(1).buyBtn->gameObject()->activeSelf());
}

TEST_F(BattleSceneTest, PriceGrowsWithTheTimelineAndABuyIsRemembered) {
  const int basePrice = 750;
  ASSERT_EQ(Roster(1).CoinsPrice, basePrice);
  LaunchWith(Wallet(2500, 2));
  EXPECT_EQ(Levels().UnitPrice(Roster(1)), 3 * basePrice);
  EXPECT_EQ(Card(1).priceTxt->text(), "2.25k");

  Card(1).buyBtn->onClick.Invoke();
  EXPECT_EQ(Coins(), 250);
  EXPECT_EQ(Save().coinsCount, 250);
  EXPECT_TRUE(Roster(1).Bought);
  EXPECT_EQ(engine::Preferences::GetString(Roster(1).Name + "0"), "bought");
  EXPECT_FALSE(Card(1).buyBtn->gameObject()->activeSelf());
}

TEST_F(BattleSceneTest, APriceBeyondTheIntRangeIsTheLargestIntAndStaysOutOfReach) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Roster(1).CoinsPrice = kMax / 2;
  LaunchWith(Wallet(kMax - 1, 2));
  EXPECT_EQ(Levels().UnitPrice(Roster(1)), kMax);
  Card(1).buyBtn->onClick.Invoke();
  EXPECT_EQ(Coins(), kMax - 1);
  EXPECT_FALSE(Roster(1).Bought);
}

TEST_F(BattleSceneTest, TooFewCoinsShowNotEnoughAndBuyNothing) {
  LaunchWith(Wallet(749));
  const Color red = CurrentConfig().core.NotEnoughColor;
  EXPECT_EQ(Card(1).priceTxt->color(), glm::vec4(red.r, red.g, red.b, red.a));
  EXPECT_EQ(Card(1).BackgroundImg->sprite(),
            engine::SpriteCache::Load(CurrentConfig().core.BuyCardNotEnoughBGImg));

  Card(1).buyBtn->onClick.Invoke();
  EXPECT_EQ(Coins(), 749);
  EXPECT_FALSE(Roster(1).Bought);
  EXPECT_FALSE(engine::Preferences::HasKey(Roster(1).Name + "0"));
}

TEST_F(BattleSceneTest, BattlesShowCardsOnlyUpToTheFirstUnitNotBought) {
  struct Case {
    std::vector<size_t> bought;
    size_t cards;
  };
  const std::vector<Case> cases = {
      {{2}, 1},     // unit 3 before unit 2: coins spent, unit marked, no card for it yet
      {{2, 1}, 3},  // unit 2 closes the gap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bought.size() << " bought");
    LaunchWith(Wallet(5000));
    int coins = Coins();
    for (size_t slot : c.bought) {
      coins -= Roster(slot).CoinsPrice;
      Card(slot).buyBtn->onClick.Invoke();
      EXPECT_TRUE(Roster(slot).Bought);
    }
    EXPECT_EQ(Coins(), coins);
    Levels().StartLevel(GameMode::Default);
    EXPECT_EQ(Field().unitCards().size(), c.cards);
    engine::Application::Shutdown();
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
}

}  // namespace
}  // namespace game

/*
 * Follows a purchase in the first age's roster from the wallet to the battle: what a card shows
 * for the coins held, what a press charges and records, and which units then get a battle card.
 * Roster gives direct access to the shared configuration, so prices can be changed before a
 * launch, while Card and Coins need the launched scene. Flags and preference keys outlast a scene,
 * so a test that launches twice has to clear both in between.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_scene_fixture.h"
#include "game/battle/buy_unit_card.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/services/sound_manager.h"

namespace game {
namespace {

using game_test::BattleSceneTest;

// The default timeline of 0 leaves each unit at its base price.
SaveData Wallet(int coins, int timeline = 0) {
  SaveData save;
  save.coinsCount = coins;
  save.timeline = timeline;
  return save;
}

int Coins() {
  return CurrencyManager::Instance()->CoinsCount();
}

// The slot counts from 0 and matches the Roster index; at() throws on a slot that has no card.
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
  // Pins the configured price, because the card text and the remaining coins below are worked out
  // from it.
  ASSERT_EQ(Roster(1).CoinsPrice, basePrice);
  LaunchWith(Wallet(2500, 2));
  // The factor is the timeline plus one: on timeline 2 the price is 3 * 750 = 2250, shown as
  // 2.25k, and 2500 coins leave 250.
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
  // Three times this price is 3221225469, past the int limit of 2147483647. A product that wrapped
  // round would turn negative and seem affordable.
  Roster(1).CoinsPrice = kMax / 2;
  // One coin below the capped price is the largest wallet that must still be refused.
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

  // Invoking the event directly skips the button's pointer handling, so the refusal has to come
  // from the purchase itself.
  Card(1).buyBtn->onClick.Invoke();
  EXPECT_EQ(Coins(), 749);
  EXPECT_FALSE(Roster(1).Bought);
  EXPECT_FALSE(engine::Preferences::HasKey(Roster(1).Name + "0"));
}

TEST_F(BattleSceneTest, CardsTheCoinsPayAreLitAndTheOthersDimmedAndGreyedAsTheCoinsChange) {
  LaunchWith(Wallet(0));
  const int cheaper = Levels().UnitPrice(Roster(1));
  const int dearer = Levels().UnitPrice(Roster(2));
  // The gap matters: at dearer - 1 coins the first card must be lit while the second stays dim.
  ASSERT_LT(cheaper, dearer);
  const Color red = CurrentConfig().core.NotEnoughColor;
  const glm::vec4 short_(red.r, red.g, red.b, red.a);
  // Walks up across both prices, touching each exactly and one coin below, then drops back to see
  // that lit cards dim again.
  const int wallets[] = {0, cheaper - 1, cheaper, dearer - 1, dearer, cheaper - 1};
  for (const int coins : wallets) {
    // Through the wallet's change event, as coins won or spent arrive.
    CurrencyManager::Instance()->SetCoinsCount(coins);
    for (size_t slot : {size_t{1}, size_t{2}}) {
      SCOPED_TRACE(testing::Message() << coins << " coins, slot " << slot);
      const bool pays = coins >= Levels().UnitPrice(Roster(slot));
      EXPECT_FLOAT_EQ(Card(slot).canvasGroup->alpha(), pays ? 1.0f : 0.6f);
      EXPECT_EQ(Card(slot).priceTxt->color(), pays ? glm::vec4(1.0f) : short_);
      // The sign that does not rest on red against green.
      EXPECT_EQ(Card(slot).buyBtn->GetComponent<engine::Image>()->sprite(),
                pays ? Card(slot).paysStrip : Card(slot).shortStrip);
    }
  }
}

TEST_F(BattleSceneTest, ABuyTurnsTheCardOverToItsOwnedFaceWithAJingleAndABurst) {
  LaunchWith(Wallet(5000));
  const engine::AudioSource& jingle = *SoundManager::Instance()->WinBattleSource;
  // Silence beforehand proves that the buy started the jingle.
  ASSERT_FALSE(jingle.isPlaying());
  Card(1).buyBtn->onClick.Invoke();
  // A single frame catches the turn near its beginning; the 60 frames further down let it finish.
  engine::Application::StepFrames(1);
  EXPECT_GT(Card(1).transform()->localEulerAngles().y, 45.0f) << "starts edge-on";
  EXPECT_TRUE(jingle.isPlaying());
  EXPECT_EQ(jingle.clip(), SoundManager::Instance()->winBattleMusic);
  EXPECT_GT(Card(1).burst->particleCount(), 0);
  EXPECT_EQ(Card(2).burst->particleCount(), 0) << "only the bought card bursts";
  engine::Application::StepFrames(60);
  EXPECT_NEAR(Card(1).transform()->localEulerAngles().y, 0.0f, 0.01f) << "face up again";
  EXPECT_FLOAT_EQ(Card(1).canvasGroup->alpha(), 1.0f);
  EXPECT_FALSE(Card(1).buyBtn->gameObject()->activeSelf()) << "owned: no price any more";
}

TEST_F(BattleSceneTest, BattlesShowCardsOnlyUpToTheFirstUnitNotBought) {
  struct Case {
    std::vector<size_t> bought;
    size_t cards;
  };
  // Slots count from 0 and slot 0 is owned already. Buying slot 2 alone leaves a gap at 1, so only
  // one card shows; buying 1 as well makes the run 0, 1, 2.
  const std::vector<Case> cases = {
      {{2}, 1},     // unit 3 before unit 2: coins spent, unit marked, no card for it yet
      {{2, 1}, 3},  // unit 2 closes the gap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bought.size() << " bought");
    LaunchWith(Wallet(5000));
    int coins = Coins();
    for (size_t slot : c.bought) {
      // The base price is the full price here, since Wallet sets timeline 0.
      coins -= Roster(slot).CoinsPrice;
      Card(slot).buyBtn->onClick.Invoke();
      EXPECT_TRUE(Roster(slot).Bought);
    }
    EXPECT_EQ(Coins(), coins);
    Levels().StartLevel(GameMode::Default);
    EXPECT_EQ(Field().unitCards().size(), c.cards);
    engine::Application::Shutdown();
    // The purchase keys survive the shutdown in the preferences and the Bought flags in the
    // configuration. Unless both are cleared, the second row would begin with its units already
    // bought.
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
}

}  // namespace
}  // namespace game

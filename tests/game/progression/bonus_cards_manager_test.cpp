/*
 * Tests drawing, upgrading, summing and saving of bonus cards, mostly on three bare managers
 * without any screens. Start builds the managers, prepares the save record and runs their Init
 * calls, so changes to the shared config must come before it. Purchases then flow from the
 * crystals through a weighted draw into the card records, the cards level and the save file, and
 * the tests check several of these ends. The last suite runs the complete game instead, to see
 * when a purchase reaches the analytics file.
 */
#include "game/progression/bonus_cards_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/game_scene_fixture.h"
#include "game/progression/bonus_line.h"
#include "game/progression/price_availabilty.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/temp_data_folder.h"

namespace game {
namespace {

using engine::Application;

// The defaults make a damage card worth 10 at level 0. From there the value is multiplied by level
// x modifier once that product passes 1, so level 2 gives 10 x 3 = 30.
BonusCardData Card(const std::string& name, Rarity rarity, BonusType type = BonusType::UnitDamage,
                   float value = 10, float modifier = 1.5f) {
  BonusCardData card;
  card.Name = name;
  card.Description = name;
  card.Icon = "art/cards/sharp_flint.svg";
  card.Rarity = rarity;
  card.BonusType = type;
  card.BonusValue = value;
  card.UpgradeBonusModifier = modifier;
  return card;
}

// Weights are matched to rarities by position, from Common to Legendary. A shorter list leaves the
// later rarities out, and the list must not hold more than four values.
CardsLevelData Level(int available, int toNext, std::vector<float> weights = {40, 30, 20, 10}) {
  CardsLevelData level;
  const Rarity rarities[] = {Rarity::Common, Rarity::Rare, Rarity::Mystical, Rarity::Legendary};
  for (std::size_t i = 0; i < weights.size(); ++i)
    level.RarityDatas.push_back({rarities[i], weights[i]});
  level.AvailableCardsCount = available;
  level.CardsToNextLevel = toNext;
  return level;
}

// The cards manager beside the save and currency managers, on a fresh data folder, without the
// card screens. Tests may swap in their own catalogue before Start; the real one comes back after.
class BonusCardsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Shutdown();
    engine::Preferences::Reload();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
    // A fixed seed makes the draws repeat from run to run, so the statistical test cannot pass
    // once and fail the next time.
    engine::Random::Seed(7);
  }
  void TearDown() override {
    // The managers go first, then the designer data is loaded again, because tests overwrite the
    // catalogue in a config that outlives them.
    Application::Shutdown();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }

  // Returns the shared config itself, not a copy. An edit is seen by the managers and lasts until
  // the config is next loaded.
  CoreScriptable& Core() { return CurrentConfig().core; }

  // Creates the managers, lets edit change the fresh save record, then runs the start-up.
  void Start(int crystals, const std::function<void(SaveData&)>& edit = {}) {
    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    saves = engine::GameObject::Create("SaveManager", managers)->AddComponent<SaveManager>();
    currency =
        engine::GameObject::Create("CurrencyManager", managers)->AddComponent<CurrencyManager>();
    cards = engine::GameObject::Create("BonusCardsManager", managers)
                ->AddComponent<BonusCardsManager>();
    // The record is filled in before the Init calls so that they start from it. The edit runs
    // after the crystals are set and can therefore replace them, as Restart does with a whole
    // record.
    saves->GameData().crystalsCount = crystals;
    if (edit) edit(saves->GameData());
    boostChanges = 0;
    // Subscribed before the cards manager's Init, so notifications raised during start-up are
    // counted too.
    boostChanged = cards->OnBoostChange().Subscribe([this] { ++boostChanges; });
    currency->Init();
    cards->Init();
    Application::StepFrames(1);
  }

  // A second start-up over the same save record, as the next load of the scene does.
  void Restart() {
    // A copy, because Shutdown takes down the save manager that holds the original.
    const SaveData kept = saves->GameData();
    Application::Shutdown();
    Start(kept.crystalsCount, [&kept](SaveData& save) { save = kept; });
  }

  // Reads the record back from storage, so a check against it proves what was written and not
  // merely what is in memory. A text that cannot be parsed gives a default record, which the
  // comparisons then have to tell apart.
  static SaveData FileRecord() {
    engine::Result<std::string> text = engine::Storage::Read("general.json");
    EXPECT_TRUE(text.Ok());
    engine::Result<SaveData> record = SaveData::FromJson(text.Ok() ? *text : "");
    return record.Ok() ? record.Value() : SaveData();
  }

  // Stands in for the label a card screen would supply. The text component is attached by hand
  // because the price colour is read from it.
  PriceAvailabilty* MakePriceLabel(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* label = object->AddComponent<PriceAvailabilty>();
    label->priceTxt = object->AddComponent<engine::Text>();
    return label;
  }

  float Bonus(BonusType type) const {
    for (const ActiveStatsChangers& entry : cards->ActiveBonuses())
      if (entry.BonusType == type) return entry.BonusValue;
    // ADD_FAILURE does not stop the test, so a value still has to be returned. -1 differs from
    // every bonus the tests expect.
    ADD_FAILURE() << "no entry for the bonus type";
    return -1;
  }

  // Built with the fixture and so before SetUp runs, which means the preferences are reloaded with
  // the fresh folder already in place.
  game_test::TempDataFolder folder;
  // The managers belong to their game objects. These pointers are valid from Start until the next
  // Application::Shutdown, and Start sets them again.
  SaveManager* saves = nullptr;
  CurrencyManager* currency = nullptr;
  BonusCardsManager* cards = nullptr;
  int boostChanges = 0;
  engine::Subscription boostChanged;
};

TEST_F(BonusCardsManagerTest, FreshSaveGetsAnUnownedRecordPerCardAndTwoZeroBonuses) {
  Start(0);
  const std::vector<BonusCardData>& catalogue = Core().BonusCards;
  ASSERT_EQ(cards->CardInGameDatas().size(), catalogue.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const BonusCardInGameData& record = cards->CardInGameDatas()[i];
    EXPECT_EQ(record, BonusCardInGameData(catalogue[i].Name)) << i;
  }
  EXPECT_EQ(saves->GameData().BonusCardInGamesDatas, cards->CardInGameDatas());
  // The two entries exist even when no card is owned, health first and damage second, so code
  // reading the bonuses finds a zero and not a gap.
  ASSERT_EQ(cards->ActiveBonuses().size(), 2u);
  EXPECT_EQ(cards->ActiveBonuses()[0].BonusType, BonusType::UnitHealth);
  EXPECT_EQ(cards->ActiveBonuses()[1].BonusType, BonusType::UnitDamage);
  EXPECT_EQ(Bonus(BonusType::UnitHealth), 0);
  EXPECT_EQ(Bonus(BonusType::UnitDamage), 0);
  EXPECT_EQ(boostChanges, 2) << "once by the first recalculation, once at the end of Init";
  EXPECT_EQ(cards->CardsLevel(), 0);
  EXPECT_FALSE(cards->MaxCardsLevel());
}

TEST_F(BonusCardsManagerTest, ExactlyTheSinglePriceBuysOneCardAndTheFileHoldsIt) {
  Start(100);
  cards->BuyOneCardAction();
  EXPECT_EQ(currency->CrystalsCount(), 0);
  EXPECT_EQ(cards->CardsCollected(), 1);
  int owned = 0;
  for (const BonusCardInGameData& record : cards->CardInGameDatas()) owned += record.Bought;
  EXPECT_EQ(owned, 1);
  // The test never asks for a save, so the purchase itself must have written the crystals, the
  // count and the records.
  const SaveData file = FileRecord();
  EXPECT_EQ(file.crystalsCount, 0);
  EXPECT_EQ(file.bonusCardsCount, 1);
  EXPECT_EQ(file.BonusCardInGamesDatas, saves->GameData().BonusCardInGamesDatas);

  // The balance is 0 by now, so both calls must leave the count at 1.
  cards->BuyOneCardAction();
  cards->BuyBunchCardsAction();
  EXPECT_EQ(cards->CardsCollected(), 1) << "no crystals, no draw";
}

TEST_F(BonusCardsManagerTest, BunchPriceTakesTenDrawsAndOneCrystalShortTakesNone) {
  // Ten draws cost 950 together. At 949 the purchase is refused as a whole, although nine single
  // cards could be paid for.
  Start(949);
  cards->BuyBunchCardsAction();
  EXPECT_EQ(currency->CrystalsCount(), 949);
  EXPECT_EQ(cards->CardsCollected(), 0);
  currency->SetCrystalsCount(950);
  cards->BuyBunchCardsAction();
  EXPECT_EQ(currency->CrystalsCount(), 0);
  int draws = 0;
  for (const BonusCardInGameData& record : cards->CardInGameDatas())
    draws += record.Bought ? 1 + record.CardsCollected : 0;
  EXPECT_EQ(draws, 10);
}

TEST_F(BonusCardsManagerTest, PriceLabelsFollowTheCrystals) {
  struct Case {
    int crystals;
    bool single;
    bool bunch;
  };
  // Each pair lies on both sides of a price: 99 and 100 for a single card, 949 and 950 for the
  // bunch.
  const Case cases[] = {
      {99, false, false}, {100, true, false}, {949, true, false}, {950, true, true}};
  Start(0);
  PriceAvailabilty* single = MakePriceLabel("Single");
  PriceAvailabilty* bunch = MakePriceLabel("Bunch");
  // The labels are attached after Init, so their colours can only come from the crystal changes
  // made in the loop.
  cards->BuyCardPriceAvailability = single;
  cards->BuyBunchCardsPriceAvailability = bunch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crystals);
    currency->SetCrystalsCount(c.crystals);
    EXPECT_EQ(single->priceTxt->color(),
              c.single ? single->availableColor : single->unavailableColor);
    EXPECT_EQ(bunch->priceTxt->color(), c.bunch ? bunch->availableColor : bunch->unavailableColor);
  }
}

TEST_F(BonusCardsManagerTest, UpgradeCostsLevelPlusTwoDuplicates) {
  const std::string name = Core().BonusCards[0].Name;
  // Level 0 costs 0 + 2 duplicates, so the two given here are used up and the record ends at level
  // 1 with none left.
  Start(0, [&name](SaveData& save) { save.BonusCardInGamesDatas = {{name, true, 0, 2}}; });
  const BonusCardData& card = Core().BonusCards[0];
  cards->UpgradeCard(card);
  EXPECT_EQ(*cards->GetCardInGameData(name), BonusCardInGameData(name, true, 1, 0));

  cards->GetCardInGameData(name)->CardsCollected = 2;
  cards->UpgradeCard(card);
  EXPECT_EQ(cards->GetCardInGameData(name)->Level, 1) << "level 1 needs 3";
  cards->GetCardInGameData(name)->CardsCollected = 3;
  cards->UpgradeCard(card);
  EXPECT_EQ(*cards->GetCardInGameData(name), BonusCardInGameData(name, true, 2, 0));
  // The saved copy must follow the manager's record, as both lists are kept.
  EXPECT_EQ(saves->GameData().BonusCardInGamesDatas[0].Level, 2);
}

TEST_F(BonusCardsManagerTest, BonusesSumPerTypeWithTheLevelModifierAndSkipOtherTypes) {
  // Low is at level 0 and gives its plain 10. High is at level 3, so its factor is 3 x 1.5 = 4.5
  // and it adds 45, making 55 for damage. Food has a type outside the two summed ones and must not
  // appear.
  Core().BonusCards = {Card("Low", Rarity::Common), Card("High", Rarity::Rare),
                       Card("Food", Rarity::Common, BonusType::FoodProduction, 30),
                       Card("Hide", Rarity::Common, BonusType::UnitHealth, 4, 0.25f)};
  Core().CardsLevelDatas = {Level(4, 10)};
  Start(0, [](SaveData& save) {
    save.BonusCardInGamesDatas = {
        {"Low", true, 0, 0}, {"High", true, 3, 0}, {"Food", true, 5, 0}, {"Hide", true, 2, 0}};
  });
  EXPECT_FLOAT_EQ(Bonus(BonusType::UnitDamage), 10 + 10 * 4.5f);
  EXPECT_FLOAT_EQ(Bonus(BonusType::UnitHealth), 4) << "0.25 x 2 is below 1: the plain value";
  EXPECT_EQ(cards->ActiveBonuses().size(), 2u);

  // Food stands at level 5, so the upgrade costs exactly 7. The damage sum is checked again
  // afterwards because an upgrade must not let the food value leak into it.
  cards->GetCardInGameData("Food")->CardsCollected = 7;
  cards->UpgradeCard(Core().BonusCards[2]);
  EXPECT_EQ(cards->GetCardInGameData("Food")->Level, 6) << "upgradable, though it adds nothing";
  EXPECT_FLOAT_EQ(Bonus(BonusType::UnitDamage), 55);
}

// The designer data must make every upgrade worth its duplicates: the bonus the player reads
// grows by at least a whole percent at each of the first levels any player reaches.
TEST(DesignerCards, EveryUpgradeOfEveryCardRaisesTheBonusThePlayerReads) {
  ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  constexpr int kLevels = 30;
  // CardBonus is static and needs no managers, only the loaded config. A modifier of 1 would fail
  // at once, for instance: level 1 has the factor 1 and gives the same value as level 0.
  for (const BonusCardData& card : CurrentConfig().core.BonusCards) {
    SCOPED_TRACE(card.Name);
    for (int level = 0; level < kLevels; ++level) {
      const float before = BonusCardsManager::CardBonus(card, level);
      const float after = BonusCardsManager::CardBonus(card, level + 1);
      EXPECT_GE(after - before, 1) << "upgrade to level index " << level + 1;
      // Comparing the finished text as well catches a rise that formatting would hide from the
      // player.
      EXPECT_NE(BonusLine(card.BonusType, before), BonusLine(card.BonusType, after))
          << "upgrade to level index " << level + 1;
    }
  }
}

TEST_F(BonusCardsManagerTest, DrawsRaiseTheCardsLevelAndTheLastLevelOnlyResetsItsCount) {
  Core().BonusCards = {Card("A", Rarity::Common), Card("B", Rarity::Rare)};
  Core().CardsLevelDatas = {Level(1, 3), Level(2, 4)};
  // Two cards are already counted, so the next draw reaches the 3 that the first level asks for.
  Start(1000, [](SaveData& save) { save.bonusCardsCount = 2; });
  cards->BuyOneCardAction();
  EXPECT_EQ(cards->CardsLevel(), 1);
  EXPECT_EQ(cards->CardsCollected(), 0);
  // Index 1 is the last entry of the two, so the maximum is reached as soon as the level becomes
  // 1.
  EXPECT_TRUE(cards->MaxCardsLevel());
  EXPECT_EQ(cards->CardsLevelData(), &Core().CardsLevelDatas[1]);

  // Three draws stay below the last level's 4. The fourth clears the count but has no further
  // level to move to.
  for (int i = 0; i < 3; ++i) cards->BuyOneCardAction();
  EXPECT_EQ(cards->CardsCollected(), 3);
  cards->BuyOneCardAction();
  EXPECT_EQ(cards->CardsLevel(), 1);
  EXPECT_EQ(cards->CardsCollected(), 0);
  EXPECT_EQ(saves->GameData().bonusCardsLevel, 1);
  EXPECT_EQ(saves->GameData().bonusCardsCount, 0);
}

TEST_F(BonusCardsManagerTest, OneCardDrawnTenTimesIsOwnedOnceWithNineDuplicates) {
  Core().BonusCards = {Card("Only", Rarity::Common), Card("Locked", Rarity::Legendary)};
  // The pool holds one card, which leaves the second catalogue entry out even though its rarity
  // has a weight. The 100 cards needed for the next level keep the ten draws from changing the
  // pool.
  Core().CardsLevelDatas = {Level(1, 100)};
  Start(950);
  cards->BuyBunchCardsAction();
  EXPECT_EQ(*cards->GetCardInGameData("Only"), [] {
    BonusCardInGameData record("Only", true, 0, 9);
    // The constructor leaves New unset, so the expected record has to switch it on for a card
    // first drawn in this run.
    record.New = true;
    return record;
  }());
  EXPECT_FALSE(cards->GetCardInGameData("Locked")->Bought) << "beyond the level's pool";
  // Ten draws of a card worth 10 must add 10 and not 100, since duplicates carry no bonus of their
  // own.
  EXPECT_FLOAT_EQ(Bonus(BonusType::UnitDamage), 10) << "counted once";
}

TEST_F(BonusCardsManagerTest, TheNewMarkIsNeitherSavedNorBackAfterARestart) {
  Core().BonusCards = {Card("Only", Rarity::Common)};
  Core().CardsLevelDatas = {Level(1, 100)};
  Start(100);
  cards->BuyOneCardAction();
  EXPECT_TRUE(cards->GetCardInGameData("Only")->New);
  // The manager's record and the saved one differ in this mark on purpose, so the two lists are
  // not equal straight after a first draw.
  EXPECT_FALSE(saves->GameData().BonusCardInGamesDatas[0].New);
  EXPECT_FALSE(FileRecord().BonusCardInGamesDatas[0].New);
  Restart();
  EXPECT_EQ(*cards->GetCardInGameData("Only"), BonusCardInGameData("Only", true, 0, 0));
  EXPECT_FLOAT_EQ(Bonus(BonusType::UnitDamage), 10);
}

// Each card is drawn with the probability of its weight over the pool's total weight.
TEST_F(BonusCardsManagerTest, TenThousandDrawsLandWithinThreePercentOfEachRaritysShare) {
  struct Case {
    const char* name;
    std::vector<BonusCardData> catalogue;
    CardsLevelData level;
  };
  // The cases hold copies of the designer data, taken before the loop starts to overwrite the same
  // config. The fractional weights add up to 5 and give shares of 0.5, 0.3, 0.15 and 0.05, which
  // would be lost if weights were cut to whole numbers.
  const Case cases[] = {
      {"one card a rarity",
       {Card("C", Rarity::Common), Card("R", Rarity::Rare), Card("M", Rarity::Mystical),
        Card("L", Rarity::Legendary)},
       Level(4, 1000000)},
      {"fractional weights",
       {Card("C", Rarity::Common), Card("R", Rarity::Rare), Card("M", Rarity::Mystical),
        Card("L", Rarity::Legendary)},
       Level(4, 1000000, {2.5f, 1.5f, 0.75f, 0.25f})},
      {"the designer data's last level", CurrentConfig().core.BonusCards,
       CurrentConfig().core.CardsLevelDatas.back()},
  };
  constexpr int kDraws = 10000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's managers must be gone before their catalogue is replaced.
    Application::Shutdown();
    Core().BonusCards = c.catalogue;
    Core().CardsLevelDatas = {c.level};
    // Set above the number of draws, so the cards level cannot move on while the shares are
    // measured.
    Core().CardsLevelDatas[0].CardsToNextLevel = kDraws + 1;
    Start(0);
    std::map<Rarity, double> expected;
    double total = 0;
    // Every card in the pool adds its rarity's weight, so a rarity with two cards counts twice.
    // Only the first AvailableCardsCount cards of the catalogue belong to the pool.
    for (int i = 0; i < c.level.AvailableCardsCount; ++i) {
      const double weight =
          c.level.RarityDropChance(c.catalogue[static_cast<std::size_t>(i)].Rarity);
      expected[c.catalogue[static_cast<std::size_t>(i)].Rarity] += weight;
      total += weight;
    }
    std::map<Rarity, int> drawn;
    for (int i = 0; i < kDraws; ++i) {
      // Draws directly, without paying or recording a purchase, which is why Start(0) is enough
      // for ten thousand of them.
      const BonusCardInGameData* record = cards->GetRandomAvailableCard();
      ASSERT_NE(record, nullptr);
      ++drawn[Core().GetBonusCardData(record->Name)->Rarity];
    }
    for (const auto& [rarity, weight] : expected) {
      SCOPED_TRACE(static_cast<int>(rarity));
      // The tolerance is absolute: 0.03 of 10000 draws is 300 either way. A rarity that never came
      // up reads as 0 from the map.
      EXPECT_NEAR(drawn[rarity] / static_cast<double>(kDraws), weight / total, 0.03);
    }
  }
}

TEST_F(BonusCardsManagerTest, APoolThatWeighsNothingTakesNoCrystals) {
  Core().BonusCards = {Card("Only", Rarity::Legendary)};
  // The other rarities have weights, but the only card is legendary with weight 0, so the pool's
  // total is 0 and nothing can be drawn.
  Core().CardsLevelDatas = {Level(1, 10, {10, 10, 10, 0})};
  engine::Log::Capture log;
  Start(1000);
  cards->BuyOneCardAction();
  cards->BuyBunchCardsAction();
  EXPECT_EQ(currency->CrystalsCount(), 1000);
  EXPECT_EQ(cards->CardsCollected(), 0);
  EXPECT_TRUE(log.Contains("card == null"));
}

TEST_F(BonusCardsManagerTest, SavedRecordsAreMatchedToTheCatalogueByName) {
  Core().BonusCards = {Card("Old", Rarity::Common), Card("Added", Rarity::Common)};
  Core().CardsLevelDatas = {Level(2, 10), Level(2, 10)};
  // The capture has to exist before Start, because the missing record is reported during start-up.
  engine::Log::Capture log;
  Start(0, [](SaveData& save) {
    // Covers three mismatches at once: a record whose card is no longer in the catalogue, a name
    // saved twice, and a catalogue card, Added, with no record.
    save.BonusCardInGamesDatas = {{"Gone", true, 3, 1}, {"Old", true, 2, 1}, {"Old", true, 5, 0}};
  });
  EXPECT_TRUE(log.Contains("some error on card: Added"));
  ASSERT_EQ(cards->CardInGameDatas().size(), 2u);
  EXPECT_EQ(cards->CardInGameDatas()[0], BonusCardInGameData("Old", true, 2, 1))
      << "the first record of a name";
  EXPECT_EQ(cards->CardInGameDatas()[1], BonusCardInGameData("Added"))
      << "a card new to the catalogue can still drop";
  // An explicit save replaces the stored list with the manager's matched one.
  cards->SaveCardsData();
  EXPECT_EQ(saves->GameData().BonusCardInGamesDatas, cards->CardInGameDatas())
      << "the unknown record is dropped";
}

}  // namespace
class CardPurchaseAnalyticsTest : public game_test::GameSceneTest {};

TEST_F(CardPurchaseAnalyticsTest, BuyCardIsSentAsTheCardIsPaidNotWhenItsRevealCloses) {
  SaveData save;
  save.tutorCompleted = true;
  save.crystalsCount = 5000;
  // The save and the preferences are written before the launch, since the game reads its starting
  // state from them.
  ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()));
  engine::Preferences::SetInt("firstRun", 1);
  ASSERT_TRUE(engine::Preferences::Save());
  LaunchAndLoad();
  BonusCardsManager* cards = BonusCardsManager::Instance();
  ASSERT_NE(cards, nullptr);
  const auto buyCards = [this] {
    int count = 0;
    for (const std::string& line : AnalyticsLines()) {
      // Adds one for each line that contains the event, as the comparison yields 0 or 1.
      count += line.find(R"("event":"buy-card")") != std::string::npos;
    }
    return count;
  };
  // No frame is stepped between this call and the count, so the event must reach the file within
  // the call itself.
  cards->BuyCardAction();
  // The reveal is still open, and a quit now keeps the card: the purchase is counted already.
  EXPECT_EQ(buyCards(), 1);
  EXPECT_TRUE(cards->ActiveCards().empty()) << "the grid takes the card when the reveal closes";
  // Quitting with the reveal still open must neither lose the event nor send it a second time.
  engine::Application::Quit();
  EXPECT_EQ(buyCards(), 1);
}

}  // namespace game

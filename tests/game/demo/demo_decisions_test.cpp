/*
 * Runs the demo bot's decision functions on hand-written snapshots, with no scene launched. Each
 * test is a table: a row holds a snapshot of a battle, shop, reward list, dungeon list or
 * campaign, and the answer expected from it. Answers are a list index, a location or a Purchase,
 * where a default Purchase means there is nothing to do. The rows mostly sit on boundaries, such
 * as one coin short or exactly the price, and on clashes where two choices are possible and the
 * priority decides.
 */
#include "game/demo/demo_decisions.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MostExpensiveAffordableCard, PicksTheDearestUnlockedCardTheFoodPaysFor) {
  struct Case {
    const char* what;
    std::vector<CardOffer> cards;
    int food;
    // An index into cards as passed in, with locked and too dear cards still counted; nullopt
    // means spawn nothing. Index 0 is a real pick, so the two must not be confused.
    std::optional<std::size_t> pick;
  };
  const Case cases[] = {
      {"no cards", {}, 100, std::nullopt},
      {"too little food", {{12, false}, {18, false}}, 11, std::nullopt},
      {"exactly the price", {{12, false}}, 12, 0},
      {"the dearest of those paid for", {{12, false}, {24, false}, {18, false}}, 30, 1},
      {"a dearer card out of reach", {{12, false}, {18, false}, {40, false}}, 20, 1},
      {"a locked card is skipped even with the food", {{12, false}, {18, true}}, 30, 0},
      {"every card locked", {{12, true}, {18, true}}, 30, std::nullopt},
      {"the first of equal prices", {{12, false}, {18, false}, {18, false}}, 30, 1},
  };
  for (const Case& c : cases) {
    // The label goes into the failure message, as all rows share this one assertion.
    EXPECT_EQ(MostExpensiveAffordableCard(c.cards, c.food), c.pick) << c.what;
  }
}

TEST(ChooseCard, SavesForTheStrongestCardUnlessTheEnemyPresses) {
  // The dearest card is locked here and open in allReady; nothing else differs. When calm, the
  // locked card still counts as the one to save for: 30 food would pay for the card at 18, yet
  // nothing is picked.
  const std::vector<CardOffer> roster = {{12, false}, {18, false}, {40, true}};
  const std::vector<CardOffer> allReady = {{12, false}, {18, false}, {40, false}};
  struct Case {
    const char* what;
    std::vector<CardOffer> cards;
    BattleGlance field;
    std::optional<std::size_t> pick;
  };
  // The pressed rows are those where the second number of the glance is below the third. Equal
  // numbers, as in {30, 2, 2}, still count as calm.
  const Case cases[] = {
      {"no cards", {}, {100, 0, 3}, std::nullopt},
      {"calm: the food waits for the dearest card", roster, {30, 2, 2}, std::nullopt},
      {"calm: the dearest card once it is paid for", allReady, {40, 2, 1}, 2},
      {"pressed: the dearest card paid for at once", roster, {30, 1, 2}, 1},
      {"pressed with too little food", roster, {11, 0, 1}, std::nullopt},
      {"one card: pressed when ready", {{12, false}}, {12, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseCard(c.cards, c.field), c.pick) << c.what;
  }
}

// Only the first unit not yet bought is ever a candidate. When it is out of reach the coins are
// not saved for it but go to food, then health: with 299 coins and a unit at 300, food at 150 is
// bought.
TEST(NextPurchase, BuysTheNextRosterUnitThenFoodThenHealth) {
  using Kind = Purchase::Kind;
  const std::vector<RosterOffer> fresh = {{0, true}, {300, false}, {800, false}};
  const std::vector<RosterOffer> secondBought = {{0, true}, {300, true}, {800, false}};
  const std::vector<RosterOffer> allBought = {{0, true}, {300, true}};
  // A unit further on is cheap, but the battle fields nothing past the first one not bought.
  const std::vector<RosterOffer> cheapLater = {{0, true}, {900, false}, {100, false}};
  struct Case {
    const char* what;
    ShopOffers shop;
    Purchase purchase;
  };
  // A shop lists coins, food price, health price and roster; the fields left out keep their
  // defaults, so no row here travels or evolves. In the last row 150 coins would pay for the third
  // unit at 100, but the unit at 900 before it blocks it.
  const Case cases[] = {
      {"nothing affordable", {100, 150, 200, fresh}, {}},
      {"the next unit first", {300, 150, 200, fresh}, {Kind::Unit, 1}},
      {"the unit after a bought one", {800, 150, 200, secondBought}, {Kind::Unit, 2}},
      {"food while the unit is out of reach", {299, 150, 200, fresh}, {Kind::Food}},
      {"food before health", {500, 150, 200, allBought}, {Kind::Food}},
      {"health when food is dearer", {250, 300, 200, allBought}, {Kind::Health}},
      {"coins exactly the price", {200, 300, 200, allBought}, {Kind::Health}},
      {"no roster at all", {150, 150, 200, {}}, {Kind::Food}},
      {"never a unit past the first not bought", {150, 400, 400, cheapLater}, {}},
  };
  for (const Case& c : cases) {
    const Purchase got = NextPurchase(c.shop);
    EXPECT_EQ(got, c.purchase) << c.what << ": kind " << static_cast<int>(got.kind) << ", slot "
                               << got.slot;
  }
}

TEST(NextPurchase, TravelsThenEvolvesAndSavesForTheAgeTheNewestLocationNeeds) {
  using Kind = Purchase::Kind;
  const std::vector<RosterOffer> fresh = {{0, true}, {300, false}};
  // Coins, food, health, roster, a next age, its price, saving for it, timeline complete.
  struct Case {
    const char* what;
    ShopOffers shop;
    Purchase purchase;
  };
  // The rows overlap on purpose. In the first, 9000 coins would also pay for the evolution and the
  // unit, yet travel wins. In the third, 2999 coins would buy the unit at 300 but are kept, being
  // one short of the evolution. The last row sets the saving flag with no next age, and the flag
  // must then be ignored or the bot would never shop again.
  const Case cases[] = {
      {"a complete timeline: travel",
       {9000, 150, 200, fresh, true, 3000, false, true},
       {Kind::Travel}},
      {"the evolution before the roster",
       {3000, 150, 200, fresh, true, 3000, false, false},
       {Kind::Evolve}},
      {"behind the newest location: coins kept",
       {2999, 150, 200, fresh, true, 3000, true, false},
       {}},
      {"at the newest location's age: shopping",
       {2999, 150, 200, fresh, true, 3000, false, false},
       {Kind::Unit, 1}},
      {"the last age has nothing to save for",
       {500, 150, 200, fresh, false, 3000, true, false},
       {Kind::Unit, 1}},
  };
  for (const Case& c : cases) {
    const Purchase got = NextPurchase(c.shop);
    EXPECT_EQ(got, c.purchase) << c.what << ": kind " << static_cast<int>(got.kind);
  }
}

TEST(NextCardPurchase, SpendsTheCrystalsOnTenCardsWhenTheyPayForTheBunchElseOnOne) {
  using Kind = Purchase::Kind;
  struct Case {
    const char* what;
    CardShop shop;
    Purchase purchase;
  };
  // Each shop is crystals, the price of one card, the price of ten. The last row shows that a
  // price of zero is refused even though any balance covers it.
  const Case cases[] = {
      {"too few crystals", {99, 100, 950}, {}},
      {"exactly one card's price", {100, 100, 950}, {Kind::Card}},
      {"short of the bunch", {949, 100, 950}, {Kind::Card}},
      {"the bunch", {950, 100, 950}, {Kind::TenCards}},
      {"no crystals", {0, 100, 950}, {}},
      {"a card for nothing is never bought", {500, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    const Purchase got = NextCardPurchase(c.shop);
    EXPECT_EQ(got, c.purchase) << c.what << ": kind " << static_cast<int>(got.kind);
  }
}

TEST(NextReward, CollectsTheQuestThenWatchesTheAdItAsksForThenUpgradesThenBuysCards) {
  using Kind = Purchase::Kind;
  const CardShop broke{0, 100, 950};
  const CardShop oneCard{150, 100, 950};
  // Level 0 needs 2 duplicates, level 1 needs 3.
  const std::vector<OwnedCard> shortOfDuplicates = {{0, 1, true}, {1, 2, true}};
  // Cards 1 and 2 can both be upgraded, with 3 of 3 and 2 of 2 duplicates, so the expected slot 1
  // proves that list order decides. Card 0 is one short.
  const std::vector<OwnedCard> secondPays = {{0, 1, true}, {1, 3, true}, {0, 2, true}};
  // Card 0 has more than enough duplicates but its tile is out of view. The slot still counts it,
  // so the upgrade is expected at 1.
  const std::vector<OwnedCard> firstOutOfView = {{0, 5, false}, {0, 2, true}};
  const FreeCrystalsAd noAd{};
  // The flags are: the quest asks for an ad, one can be watched, and it was pressed already in
  // this menu. The ad is chosen only for true, true, false; the last three rows each break one of
  // them.
  const FreeCrystalsAd wantsAds{true, true, false};
  struct Case {
    const char* what;
    RewardsGlance glance;
    Purchase purchase;
  };
  // A locked cards tab, the second flag, holds back upgrades and card purchases only. The quest
  // and the ad are still taken.
  const Case cases[] = {
      {"nothing to take", {false, true, shortOfDuplicates, broke, noAd}, {}},
      {"a finished quest", {true, true, shortOfDuplicates, broke, noAd}, {Kind::Quest}},
      {"the quest before an upgrade and a card",
       {true, true, secondPays, oneCard, noAd},
       {Kind::Quest}},
      {"the quest with the cards tab locked",
       {true, false, secondPays, oneCard, noAd},
       {Kind::Quest}},
      {"the first card whose duplicates pay",
       {false, true, secondPays, broke, noAd},
       {Kind::CardUpgrade, 1}},
      {"an upgrade before a purchase",
       {false, true, secondPays, oneCard, noAd},
       {Kind::CardUpgrade, 1}},
      {"a tile out of view is left",
       {false, true, firstOutOfView, broke, noAd},
       {Kind::CardUpgrade, 1}},
      {"one duplicate short: a card",
       {false, true, shortOfDuplicates, oneCard, noAd},
       {Kind::Card}},
      {"no cards owned: a card", {false, true, {}, oneCard, noAd}, {Kind::Card}},
      {"the cards tab locked", {false, false, secondPays, oneCard, noAd}, {}},
      {"the ad the quest asks for, before an upgrade and a card",
       {false, true, secondPays, oneCard, wantsAds},
       {Kind::FreeCrystalsAd}},
      {"the ad with the cards tab locked",
       {false, false, secondPays, oneCard, wantsAds},
       {Kind::FreeCrystalsAd}},
      {"a finished quest before the ad",
       {true, true, secondPays, oneCard, wantsAds},
       {Kind::Quest}},
      {"no ad for another quest",
       {false, true, shortOfDuplicates, broke, {false, true, false}},
       {}},
      {"no ad loaded or none left: cards",
       {false, true, shortOfDuplicates, oneCard, {true, false, false}},
       {Kind::Card}},
      {"the ad pressed already in this menu",
       {false, true, shortOfDuplicates, broke, {true, true, true}},
       {}},
  };
  for (const Case& c : cases) {
    const Purchase got = NextReward(c.glance);
    EXPECT_EQ(got, c.purchase) << c.what << ": kind " << static_cast<int>(got.kind) << " slot "
                               << got.slot;
  }
}

TEST(NextDungeon, EntersTheLastOpenDungeonAtTheNextDifficultyBelowAnyLostTooOftenThere) {
  using Kind = Purchase::Kind;
  const std::vector<DungeonOffer> fresh = {{true, -1, {}}, {false, -1, {}}};
  const std::vector<DungeonOffer> twoOpen = {{true, 4, {}}, {true, 0, {}}, {false, -1, {}}};
  struct Case {
    const char* what;
    int keys;
    std::vector<DungeonOffer> dungeons;
    Purchase purchase;
  };
  // An offer is open or not, the best difficulty completed (-1 for none) and the one lost too
  // often, if any. The choice is the lowest of best plus one, the hardest, and one below the lost
  // one: {true, 4, 3} gives 2, the least of 5, 9 and 2. A result below 0 rules the dungeon out,
  // and the search moves to the one before it.
  const Case cases[] = {
      {"a fresh dungeon: its first difficulty", 2, fresh, {Kind::Dungeon, 0, 0}},
      {"no key: no dungeon (no ad watched)", 0, fresh, {}},
      {"the one after the best completed", 1, {{true, 2, {}}}, {Kind::Dungeon, 0, 3}},
      {"never past the last difficulty", 1, {{true, 9, {}}}, {Kind::Dungeon, 0, 9}},
      {"the latest open dungeon", 2, twoOpen, {Kind::Dungeon, 1, 1}},
      {"below a difficulty lost too often", 2, {{true, 4, 5}}, {Kind::Dungeon, 0, 4}},
      {"a replay lost too often: one further down", 2, {{true, 4, 3}}, {Kind::Dungeon, 0, 2}},
      {"the first difficulty lost too often: another dungeon",
       2,
       {{true, 4, {}}, {true, -1, 0}},
       {Kind::Dungeon, 0, 5}},
      {"every open dungeon lost too often at its first difficulty", 2, {{true, -1, 0}}, {}},
      {"every dungeon locked", 2, {{false, -1, {}}}, {}},
      {"no dungeons", 2, {}, {}},
  };
  for (const Case& c : cases) {
    // Setting adReady is left out, so the row without a key covers no key and no ad together.
    const Purchase got = NextDungeon({.keys = c.keys, .hardest = 9, .dungeons = c.dungeons});
    EXPECT_EQ(got, c.purchase) << c.what << ": kind " << static_cast<int>(got.kind) << ", slot "
                               << got.slot << ", difficulty " << got.difficulty;
  }
}

TEST(NextDungeon, WithoutAKeyTheAdEntryOnlyClimbsToTheNextDifficulty) {
  using Kind = Purchase::Kind;
  struct Case {
    const char* what;
    bool adReady;
    std::vector<DungeonOffer> dungeons;
    Purchase purchase;
  };
  // An ad entry must lead to a difficulty above the best completed. With best 2 and 3 lost too
  // often, only a replay of 2 remains, which a key would allow but an ad does not. The final true
  // in a purchase marks entry by ad.
  const Case cases[] = {
      {"an ad loaded: the next difficulty by ad",
       true,
       {{true, 2, {}}},
       {Kind::Dungeon, 0, 3, true}},
      {"no ad loaded: nothing", false, {{true, 2, {}}}, {}},
      {"the next lost too often: no replay by ad", true, {{true, 2, 3}}, {}},
      {"the last difficulty done: nothing left to climb", true, {{true, 9, {}}}, {}},
      {"the latest dungeon first, else an older one to climb",
       true,
       {{true, 1, {}}, {true, -1, 0}},
       {Kind::Dungeon, 0, 2, true}},
  };
  for (const Case& c : cases) {
    const Purchase got =
        NextDungeon({.keys = 0, .adReady = c.adReady, .hardest = 9, .dungeons = c.dungeons});
    EXPECT_EQ(got, c.purchase) << c.what << ": kind " << static_cast<int>(got.kind) << ", slot "
                               << got.slot << ", difficulty " << got.difficulty;
  }
}

TEST(ChooseLocation, FallsBackAfterTwoDefeatsAtTheNewestAndFurtherAfterEachDefeatThere) {
  struct Case {
    const char* what;
    CampaignGlance campaign;
    int location;
  };
  // A campaign is the newest location, the player's age, the defeats at the newest and the defeats
  // at the fallback. From two defeats on, the fallback is the lower of the age and the location
  // before the newest, less its own defeats, and not below 0: {3, 2, 2, 1} gives 2 minus 1, and
  // {3, 2, 2, 5} stops at 0.
  const Case cases[] = {
      {"the newest first", {3, 2, 0, 0}, 3},
      {"one defeat: again the newest", {3, 2, 1, 0}, 3},
      {"two defeats: the player's age", {3, 1, 2, 0}, 1},
      {"never the newest itself", {3, 3, 2, 0}, 2},
      {"a defeat there too: one further back", {3, 2, 2, 1}, 1},
      {"never before the first", {3, 2, 2, 5}, 0},
      {"no older location", {0, 0, 5, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLocation(c.campaign), c.location) << c.what;
  }
}

}  // namespace
}  // namespace game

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
    EXPECT_EQ(MostExpensiveAffordableCard(c.cards, c.food), c.pick) << c.what;
  }
}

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

}  // namespace
}  // namespace game

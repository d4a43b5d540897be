#pragma once

#include <optional>
#include <span>

namespace game {

// A battle's unit card as the demo bot sees it.
struct CardOffer {
  int foodPrice = 0;
  // The lock overlay lies over the card.
  bool locked = true;
};

// The card to press with food in hand: the most expensive unlocked card the food pays for, the
// first of equal prices; none while nothing is affordable.
std::optional<std::size_t> MostExpensiveAffordableCard(std::span<const CardOffer> cards, int food);

// One purchase card of the roster in the menu, in roster order.
struct RosterOffer {
  int price = 0;
  bool bought = false;
};

// What the menu sells between battles, at the prices of the moment.
struct ShopOffers {
  int coins = 0;
  int foodPrice = 0;
  int healthPrice = 0;
  std::span<const RosterOffer> roster;
};

struct Purchase {
  enum class Kind { None, Unit, Food, Health };
  Kind kind = Kind::None;
  // The roster slot of a unit.
  int slot = -1;

  bool operator==(const Purchase&) const = default;
};

// The next thing to buy with the coins held. The battle only fields units up to the first one
// not bought, so the roster is bought in order, and a new unit comes before the upgrades: they
// are bought level after level and would otherwise take every coin. Then food production, then
// base health.
Purchase NextPurchase(const ShopOffers& shop);

}  // namespace game

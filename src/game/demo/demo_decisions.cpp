#include "game/demo/demo_decisions.h"

#include <algorithm>

namespace game {

std::optional<std::size_t> MostExpensiveAffordableCard(std::span<const CardOffer> cards, int food) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardOffer& card = cards[i];
    if (card.locked || card.foodPrice > food) continue;
    if (!best || card.foodPrice > cards[*best].foodPrice) best = i;
  }
  return best;
}

Purchase NextPurchase(const ShopOffers& shop) {
  const auto next = std::ranges::find(shop.roster, false, &RosterOffer::bought);
  if (next != shop.roster.end() && next->price <= shop.coins) {
    return {Purchase::Kind::Unit, static_cast<int>(next - shop.roster.begin())};
  }
  if (shop.foodPrice <= shop.coins) return {Purchase::Kind::Food};
  if (shop.healthPrice <= shop.coins) return {Purchase::Kind::Health};
  return {};
}

}  // namespace game

/*
 * Decides the demo bot's next press from plain snapshots of the battle, the menu and the campaign.
 * The functions keep no state and press nothing; their answers are an index, a location or a
 * Purchase. The purchase functions test their options in order of priority and return the first
 * that applies, so the order of the tests is the policy. An empty optional or a default Purchase,
 * whose kind is None, means there is nothing to do.
 */
#include "game/demo/demo_decisions.h"

#include <algorithm>

#include "game/progression/card_upgrade.h"

namespace game {

std::optional<std::size_t> MostExpensiveAffordableCard(std::span<const CardOffer> cards, int food) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardOffer& card = cards[i];
    if (card.locked || card.foodPrice > food) continue;
    // With 50 food and unlocked cards at 20, 50, 50 and 80 this ends at index 1: 80 was skipped
    // above and the strict comparison keeps the earlier 50.
    if (!best || card.foodPrice > cards[*best].foodPrice) best = i;
  }
  return best;
}

std::optional<std::size_t> ChooseCard(std::span<const CardOffer> cards, const BattleGlance& field) {
  if (cards.empty()) return std::nullopt;
  const auto strongest = std::max_element(
      cards.begin(), cards.end(),
      [](const CardOffer& a, const CardOffer& b) { return a.foodPrice < b.foodPrice; });
  const bool underPressure = field.enemyUnits > field.playerUnits;
  if (!underPressure) {
    // The maximum was taken over locked cards too, so while the dearest card is locked nothing is
    // pressed without pressure, however much food is held.
    const bool ready = !strongest->locked && strongest->foodPrice <= field.food;
    if (!ready) return std::nullopt;
  }
  return MostExpensiveAffordableCard(cards, field.food);
}

Purchase NextPurchase(const ShopOffers& shop) {
  if (shop.timelineComplete) return {Purchase::Kind::Travel};
  if (shop.canEvolve && shop.evolvePrice <= shop.coins) return {Purchase::Kind::Evolve};
  // An affordable evolution has already returned, so here the coins fall short, and the empty
  // answer holds back units, food and health alike.
  if (shop.saveForEvolution && shop.canEvolve) return {};
  const auto next = std::find_if(shop.roster.begin(), shop.roster.end(),
                                 [](const RosterOffer& offer) { return !offer.bought; });
  if (next != shop.roster.end() && next->price <= shop.coins) {
    return {Purchase::Kind::Unit, static_cast<int>(next - shop.roster.begin())};
  }
  if (shop.foodPrice <= shop.coins) return {Purchase::Kind::Food};
  if (shop.healthPrice <= shop.coins) return {Purchase::Kind::Health};
  return {};
}

Purchase NextCardPurchase(const CardShop& shop) {
  // A price of nothing is broken data, not a gift to take over and over.
  if (shop.tenCardsPrice > 0 && shop.crystals >= shop.tenCardsPrice)
    return {Purchase::Kind::TenCards};
  if (shop.cardPrice > 0 && shop.crystals >= shop.cardPrice) return {Purchase::Kind::Card};
  return {};
}

Purchase NextReward(const RewardsGlance& glance) {
  if (glance.questReady) return {Purchase::Kind::Quest};
  if (glance.ad.questWantsAds && glance.ad.offered && !glance.ad.pressed)
    return {Purchase::Kind::FreeCrystalsAd};
  if (!glance.cardsOpen) return {};
  const auto upgradable =
      std::find_if(glance.owned.begin(), glance.owned.end(), [](const OwnedCard& card) {
        return card.reachable && CardUpgradeAffordable(card.level, card.collected);
      });
  if (upgradable != glance.owned.end())
    return {Purchase::Kind::CardUpgrade, static_cast<int>(upgradable - glance.owned.begin())};
  return NextCardPurchase(glance.shop);
}

Purchase NextDungeon(const DungeonGlance& glance) {
  const bool byAd = glance.keys <= 0;
  if (byAd && !glance.adReady) return {};
  // The decrement sits in the test, so i is a valid index in the body and an empty span ends the
  // loop at once.
  for (std::size_t i = glance.dungeons.size(); i-- > 0;) {
    const DungeonOffer& dungeon = glance.dungeons[i];
    if (!dungeon.open) continue;
    const int next = std::min(dungeon.best + 1, glance.hardest);
    int difficulty = next;
    // With best 2 and hardest 5, next is 3; once 3 is lost too often the key goes to 2. With best
    // -1 and difficulty 0 lost too often this gives -1, which the last test rejects, and an
    // earlier dungeon is tried.
    if (dungeon.lostTooOftenAt) difficulty = std::min(difficulty, *dungeon.lostTooOftenAt - 1);
    // next is capped at hardest, so without the second test a completed dungeon would pass as a
    // replay of its last difficulty.
    if (byAd && (difficulty != next || dungeon.best >= glance.hardest)) continue;
    if (difficulty >= 0) return {Purchase::Kind::Dungeon, static_cast<int>(i), difficulty, byAd};
  }
  return {};
}

int ChooseLocation(const CampaignGlance& campaign) {
  if (campaign.newest == 0 || campaign.lossesAtNewest < kLossesBeforeRetreat)
    return campaign.newest;
  // newest is at least 1 here, so the upper bound does not fall below the lower one, as clamp
  // requires. With newest 5, age 3 and one loss away the answer is 2.
  const int madeFor = std::clamp(campaign.playerAge, 0, campaign.newest - 1);
  return std::max(0, madeFor - campaign.lossesAway);
}

}  // namespace game

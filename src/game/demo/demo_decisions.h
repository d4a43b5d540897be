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

// The field as a player glances at it before pressing a card.
struct BattleGlance {
  int food = 0;
  // Living spawned units of each side, bases not counted.
  int playerUnits = 0;
  int enemyUnits = 0;
};

// The card to press now, if any. The dearest card is the strongest unit: while the enemy does not
// outnumber the player's units the food is saved up for it; under pressure the dearest card the
// food pays for goes out at once.
std::optional<std::size_t> ChooseCard(std::span<const CardOffer> cards, const BattleGlance& field);

// One purchase card of the roster in the menu, in roster order.
struct RosterOffer {
  int price = 0;
  bool bought = false;
};

// What the menu sells between battles, at the prices of the moment, and where the player stands.
struct ShopOffers {
  int coins = 0;
  int foodPrice = 0;
  int healthPrice = 0;
  std::span<const RosterOffer> roster;
  // A next age exists, and what evolving costs.
  bool canEvolve = false;
  int evolvePrice = 0;
  // The newest open location needs a later age than the player's: coins wait for the evolution.
  bool saveForEvolution = false;
  // Every location of the timeline is won.
  bool timelineComplete = false;
};

struct Purchase {
  enum class Kind {
    None,
    Unit,
    Food,
    Health,
    Evolve,
    Travel,
    Card,
    TenCards,
    Dungeon,
    Quest,
    CardUpgrade,
    FreeCrystalsAd
  };
  Kind kind = Kind::None;
  // The roster slot of a unit, the dungeon card of a dungeon, or the grid tile of a card upgrade.
  int slot = -1;
  // A dungeon's difficulty, 0-based.
  int difficulty = -1;
  // A dungeon entered through its rewarded ad, with no key held.
  bool byAd = false;

  bool operator==(const Purchase&) const = default;
};

// The next thing to do with the coins held. A finished timeline is left for the next one, and an
// affordable evolution comes first: it takes every coin. While the player's age is behind the
// newest location, the coins are saved for the evolution. Otherwise the battle only fields units
// up to the first one not bought, so the roster is bought in order, and a new unit comes before
// the upgrades: they are bought level after level and would otherwise take every coin. Then food
// production, then base health.
Purchase NextPurchase(const ShopOffers& shop);

// The cards tab's prices and the crystals held.
struct CardShop {
  int crystals = 0;
  int cardPrice = 0;
  int tenCardsPrice = 0;
};

// Crystals buy nothing but cards, so they go as soon as they pay for one: ten at once when they
// pay for the bunch, which is cheaper a card, else one.
Purchase NextCardPurchase(const CardShop& shop);

// An owned card of the collection grid, in grid order.
struct OwnedCard {
  // 0-based.
  int level = 0;
  // Duplicates held toward the next level.
  int collected = 0;
  // Its tile can be tapped: it lies in the grid's view.
  bool reachable = true;
};

// The shop's free-crystals ad, as the menu shows it.
struct FreeCrystalsAd {
  // The active daily quest asks for watching ads.
  bool questWantsAds = false;
  // The shop tab can be opened, an ad is loaded and the allowance is not used up.
  bool offered = false;
  // The button was pressed already in this menu: an ad that did not play is not pressed for again
  // until the next menu.
  bool pressed = false;
};

// What battles bring besides coins, as the menu shows it.
struct RewardsGlance {
  // The quest panel shows a quest whose goal is reached.
  bool questReady = false;
  // The cards tab can be opened (the tutorial may still lock it).
  bool cardsOpen = false;
  std::span<const OwnedCard> owned;
  CardShop shop;
  FreeCrystalsAd ad;
};

// The next thing to take besides coin purchases. A finished quest's crystals come first: they
// may pay for a card. Then, only while the quest asks for ads, the shop's ad, once a menu: its
// crystals may pay for a card too, and without it the quest sequence goes no further. Then every
// level the duplicates pay, the first card of the grid first:
// duplicates buy nothing else, so upgrading spends nothing a purchase could use, and a card
// bought next may bring the duplicates for another level. Then cards with the crystals.
Purchase NextReward(const RewardsGlance& glance);

// One card of the dungeons tab, in card order.
struct DungeonOffer {
  // The lock does not lie over it.
  bool open = false;
  // The best difficulty completed, -1 for none.
  int best = -1;
  // The lowest difficulty lost kDungeonTriesUnchanged times since the player's saved state last
  // changed, if any.
  std::optional<int> lostTooOftenAt;
};

// Defeats at one difficulty of a dungeon, with the saved state (cards, base health) unchanged,
// before the bot stops entering it until something changes.
inline constexpr int kDungeonTriesUnchanged = 2;
// Campaign battles between two dungeon entries through the ad: a player watches one now and
// then, not before every battle.
inline constexpr int kCampaignBattlesPerDungeonAd = 5;

struct DungeonGlance {
  int keys = 0;
  // A rewarded ad is loaded: the entry pop-up offers the ad entry while no key is held.
  bool adReady = false;
  // The last difficulty there is, 0-based.
  int hardest = 0;
  std::span<const DungeonOffer> dungeons;
};

// The dungeon to enter with a key, if any: the last open one in card order (the latest timeline's,
// which pays the most) that has a difficulty left to play. That is the one after the best
// completed, opening the next, unless it was lost twice with nothing changed since: then the one
// below it (a lost dungeon keeps its key, and the same army would lose again). Without a key,
// while an ad is loaded, the ad entry only to climb: the difficulty after the best, never a
// replay for crystals.
Purchase NextDungeon(const DungeonGlance& glance);

// Where the player stands in the campaign before a battle.
struct CampaignGlance {
  // The newest open location, and the player's age.
  int newest = 0;
  int playerAge = 0;
  // Battles lost in a row at the newest location since the player last grew stronger.
  int lossesAtNewest = 0;
  // Battles lost in a row at older locations since falling back.
  int lossesAway = 0;
};

// Battles lost in a row at the newest location before the player earns coins at an older one,
// and battles won there before the next try at the newest: one win's coins often buy a win
// only just, after the newest location's whole wave set.
inline constexpr int kLossesBeforeRetreat = 2;
inline constexpr int kWinsAwayBeforeReturn = 2;

// The location to fight at: the newest, or after losing there twice in a row the hardest older
// location the player's age is made for, to earn coins, one further back for each defeat there.
int ChooseLocation(const CampaignGlance& campaign);

}  // namespace game

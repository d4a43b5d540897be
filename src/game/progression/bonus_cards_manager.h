#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/core/active_stats_changers.h"
#include "game/core/bonus_card_in_game_data.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

struct BonusCardData;
struct CardsLevelData;
struct CoreScriptable;
class BonusCard;
class CardInformationWindow;
class CardsDropChanceWindow;
class GetCardsWindow;
class PriceAvailabilty;
class TotalBoostsWindow;

// The player's collection of bonus cards: buying them with crystals, the weighted draw, duplicates
// and card levels, the collection-wide cards level, and the bonuses every player unit applies.
// Builds the collection grid and opens the card windows.
class BonusCardsManager : public engine::Singleton<BonusCardsManager> {
 public:
  // Installs the active bonuses as the battle's unit bonuses (ProgressionQuery).
  BonusCardsManager();

  // Scene references, set before Init. Each may be absent: its part is then skipped.
  engine::Ref<engine::Transform> cardsLayout;
  engine::Ref<TotalBoostsWindow> totalBoostsWindow;
  engine::Ref<CardInformationWindow> cardInformationWindow;
  engine::Ref<GetCardsWindow> showCardsWindow;
  engine::Ref<CardsDropChanceWindow> dropChancesWindow;
  engine::Ref<PriceAvailabilty> BuyCardPriceAvailability;
  engine::Ref<PriceAvailabilty> BuyBunchCardsPriceAvailability;
  // The two purchase buttons, bound to BuyOneCardAction and BuyBunchCardsAction.
  engine::Ref<engine::Button> buyCardBtn;
  engine::Ref<engine::Button> buyBunchCardsBtn;
  // Crystals for one card and for ten.
  static constexpr int kDefaultCardPrice = 100;
  static constexpr int kDefaultBunchPrice = 950;
  int bonusCardPrice = kDefaultCardPrice;
  int bunchBonusCardsPrice = kDefaultBunchPrice;

  // Raised after every recalculation of the bonuses and once more at the end of Init.
  engine::Event<>& OnBoostChange() { return onBoostChange_; }

  bool MaxCardsLevel() const;
  // 0-based collection level.
  int CardsLevel() const { return cardsLevel; }
  // Cards drawn since the collection level last rose.
  int CardsCollected() const { return cardsCount; }
  // The record of the current collection level; nullptr while none is configured.
  const game::CardsLevelData* CardsLevelData() const;
  // One entry per bonus type a unit applies, each the sum of the owned cards' percentages.
  const std::vector<ActiveStatsChangers>& ActiveBonuses() const { return activeBonuses; }
  // The first record of that card name, or nullptr.
  BonusCardInGameData* GetCardInGameData(std::string_view name);
  // The records in catalogue order.
  const std::vector<BonusCardInGameData>& CardInGameDatas() const { return cardInGameDatas; }
  // The tiles of the owned cards, in the order the cards joined the collection.
  const std::vector<engine::Ref<BonusCard>>& ActiveCards() const { return activeCards; }
  // The silhouettes of the cards not owned yet, in grid order.
  const std::vector<engine::Ref<BonusCard>>& LockedCards() const { return lockedCards; }

  // A card's bonus in percent at a 0-based level: the base value, grown by the modifier times
  // the level once that product passes 1.
  // Enough duplicates for the next level, and the card below the last level.
  static bool CanUpgrade(const BonusCardInGameData& record);
  static float CardBonus(const BonusCardData& cardData, int level);

  void Init();
  // The buttons of the cards tab. A purchase without enough crystals is silently refused.
  void BuyOneCardAction();
  void BuyBunchCardsAction();
  void ShowChancesWindow();
  void ShowTotalBoostsWindow();
  // Does nothing while the information window is already open.
  void ShowCardInformationWindow(const BonusCardData& cardData);
  // Costs CardUpgradeCost(Level) duplicates; silently refused without enough.
  void UpgradeCard(const BonusCardData& cardData);

  // Colours the two price labels by what the crystals afford.
  void UpdatePriceAvailability();
  void RecalculateBonuses();
  // Redraws every tile of the grid.
  void UpdateCards();
  // Copies the levels and records into the in-memory save record.
  void SaveCardsData();
  // One draw: a new card becomes owned at once and joins the grid when the reveal window
  // closes; an owned one gains a duplicate. The draw counts toward the cards level.
  void BuyCardAction();
  // Places a tile for a newly owned card in the grid.
  void AddNewCard(const BonusCardData& newCardData);
  // A card of the current level's pool, each weighing its rarity's chance; nullptr when the pool
  // weighs nothing.
  BonusCardInGameData* GetRandomAvailableCard();
  // Each rarity's chance of the next draw in percent, indexed by Rarity: its pooled cards' share
  // of the pool's weight. They sum to 100 while the pool weighs anything; a rarity with no card
  // in the pool has 0.
  std::array<double, kRarityCount> NextDrawChances() const;

 protected:
  void OnAwake() override;
  void Start() override;

 private:
  // The pool's total weight; a purchase is only taken when it is above 0.
  double PoolWeight() const;
  // How many of the records the current cards level draws from.
  std::size_t PoolSize() const;
  void Buy(int price, int draws, bool tutorialStep);
  void PlaceCard(const BonusCardData& cardData);
  // The grid shows the whole catalogue in rarity order, catalogue order within a rarity: owned
  // cards as their tiles, the others as silhouettes.
  void ArrangeGrid();
  BonusCard* LockedTile(const BonusCardData& cardData);
  void ClickSound() const;

  engine::Event<> onBoostChange_;
  std::vector<engine::Ref<BonusCard>> activeCards;
  std::vector<engine::Ref<BonusCard>> lockedCards;
  std::vector<const BonusCardData*> activeCardsDatas;
  std::vector<ActiveStatsChangers> activeBonuses;
  std::vector<BonusCardInGameData> cardInGameDatas;
  int cardsLevel = 0;
  int cardsCount = 0;
  engine::Subscription coinsChanged_;
  engine::Subscription dump_;
};

}  // namespace game

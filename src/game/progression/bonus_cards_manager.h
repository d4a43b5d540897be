#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "game/core/active_stats_changers.h"

namespace game {

struct BonusCardData;
struct BonusCardInGameData;
struct CardsLevelData;

// The player's collection of bonus cards, their purchase and levels, and the bonuses they grant.
// Keeps inert answers until its behaviour is built.
class BonusCardsManager : public engine::Singleton<BonusCardsManager> {
 public:
  // Raised after every recalculation of the bonuses and once more at the end of Init.
  engine::Event<>& OnBoostChange() { return onBoostChange_; }

  bool MaxCardsLevel() const;
  // 0-based collection level.
  int CardsLevel() const;
  // Cards drawn since the collection level last rose.
  int CardsCollected() const;
  // The record of the current collection level; nullptr while none is configured.
  const game::CardsLevelData* CardsLevelData() const;
  // One entry per bonus type a unit applies, each the sum of the owned cards' percentages.
  const std::vector<ActiveStatsChangers>& ActiveBonuses() const { return activeBonuses; }
  // The first record of that card name, or nullptr.
  BonusCardInGameData* GetCardInGameData(std::string_view name);

  void Init();
  // The buttons of the cards tab. A purchase without enough crystals is silently refused.
  void BuyOneCardAction();
  void BuyBunchCardsAction();
  void ShowChancesWindow();
  void ShowTotalBoostsWindow();
  // Does nothing while the information window is already open.
  void ShowCardInformationWindow(const BonusCardData& cardData);
  // Silently refused without enough duplicates.
  void UpgradeCard(const BonusCardData& cardData);

 private:
  engine::Event<> onBoostChange_;
  std::vector<ActiveStatsChangers> activeBonuses;
};

}  // namespace game

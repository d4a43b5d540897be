#include "game/progression/bonus_cards_manager.h"

namespace game {

bool BonusCardsManager::MaxCardsLevel() const {
  return false;
}

int BonusCardsManager::CardsLevel() const {
  return 0;
}

int BonusCardsManager::CardsCollected() const {
  return 0;
}

const game::CardsLevelData* BonusCardsManager::CardsLevelData() const {
  return nullptr;
}

BonusCardInGameData* BonusCardsManager::GetCardInGameData(std::string_view /*name*/) {
  return nullptr;
}

void BonusCardsManager::Init() {}

void BonusCardsManager::BuyOneCardAction() {}

void BonusCardsManager::BuyBunchCardsAction() {}

void BonusCardsManager::ShowChancesWindow() {}

void BonusCardsManager::ShowTotalBoostsWindow() {}

void BonusCardsManager::ShowCardInformationWindow(const BonusCardData& /*cardData*/) {}

void BonusCardsManager::UpgradeCard(const BonusCardData& /*cardData*/) {}

}  // namespace game

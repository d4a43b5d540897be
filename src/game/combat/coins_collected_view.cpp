/*
 * Shows the battle's coin count, written once at start and again on each change event, with the
 * total read afresh from CurrencyManager each time.
 */
#include "game/combat/coins_collected_view.h"

#include <string>

#include "engine/ui/text.h"
#include "game/core/currency_manager.h"

namespace game {

void CoinsCollectedView::Start() {
  inGameCoinsChange_ =
      CurrencyManager::OnInGameCoinsChange().Subscribe([this] { UpdateDisplay(); });
  UpdateDisplay();
}

void CoinsCollectedView::UpdateDisplay() {
  const CurrencyManager* currency = CurrencyManager::Instance();
  if (!coinsLabel || !currency) return;
  coinsLabel->SetText(std::to_string(currency->InBattleCoinsCount()));
}

}  // namespace game

/*
 * Gives a purchase card's objects names derived from one slot: slot 2 yields BuyUnitCard2Slot for
 * the card, BuyUnitCard2, BuyUnitCard2Name and BuyUnitCard2Price for its widgets.
 */
#include "game/battle/buy_unit_card.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void BuyUnitCard::SetSlot(int slot) {
  const std::string name = "BuyUnitCard" + std::to_string(slot);
  gameObject()->SetName(name + "Slot");
  if (buyBtn) buyBtn->gameObject()->SetName(name);
  if (nameTxt) nameTxt->gameObject()->SetName(name + "Name");
  if (priceTxt) priceTxt->gameObject()->SetName(name + "Price");
}

}  // namespace game

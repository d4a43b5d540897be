/*
 * Names a card's widgets after its slot and switches the face of its price strip, skipping widgets
 * that are not set.
 */
#include "game/battle/buy_unit_card.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void BuyUnitCard::SetSlot(int slot) {
  // Slot 2 gives the button "BuyUnitCard2" and the card's own object "BuyUnitCard2Slot".
  const std::string name = "BuyUnitCard" + std::to_string(slot);
  gameObject()->SetName(name + "Slot");
  if (buyBtn) buyBtn->gameObject()->SetName(name);
  if (nameTxt) nameTxt->gameObject()->SetName(name + "Name");
  if (priceTxt) priceTxt->gameObject()->SetName(name + "Price");
  if (burst) burst->gameObject()->SetName(name + "Burst");
}

}  // namespace game

namespace game {

void BuyUnitCard::ShowPays(bool pays) {
  engine::Image* strip = buyBtn ? buyBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  const std::shared_ptr<engine::Sprite>& face = pays ? paysStrip : shortStrip;
  // Without a sprite for this state the strip keeps the face it has.
  if (strip && face) strip->SetSprite(face);
}

}  // namespace game

/*
 * Sets one of two preset colours on the price label, or does nothing without a label.
 */
#include "game/progression/price_availabilty.h"

#include "engine/ui/text.h"

namespace game {

void PriceAvailabilty::Available() {
  if (priceTxt) priceTxt->SetColor(availableColor);
}

void PriceAvailabilty::Unavailable() {
  if (priceTxt) priceTxt->SetColor(unavailableColor);
}

}  // namespace game

#pragma once

namespace game {

class CardInformationWindow;
class CardsDropChanceWindow;
class GetCardsWindow;
class TotalBoostsWindow;

// The four card windows over the menu, built hidden under their own canvas.
struct CardWindows {
  GetCardsWindow* reveal = nullptr;
  CardInformationWindow* information = nullptr;
  CardsDropChanceWindow* dropChances = nullptr;
  TotalBoostsWindow* totalBoosts = nullptr;
};

// Needs the card tile template (BuildCardsPanel registers it) for the information window's tile.
CardWindows BuildCardWindows();

}  // namespace game

#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class BonusCardsManager;
class CardsLevelProgressView;
class PriceAvailabilty;
struct CardWindows;

// The cards tab: the collection grid on the left; the cards level with its progress bar, the two
// purchase buttons with their crystal prices and the drop-chance and total-boost buttons on the
// right.
struct CardsPanel {
  engine::Transform* root = nullptr;
  // Parent of the tiles ("CardTile0" …), eight to a row.
  engine::Transform* cardsLayout = nullptr;
  CardsLevelProgressView* levelProgress = nullptr;
  engine::Button* buyCardButton = nullptr;
  engine::Button* buyTenCardsButton = nullptr;
  PriceAvailabilty* buyCardPrice = nullptr;
  PriceAvailabilty* buyTenCardsPrice = nullptr;
  engine::Button* dropChancesButton = nullptr;
  engine::Button* totalBoostsButton = nullptr;
};

// Builds the panel under parent, filling it, and registers the card tile template
// (CoreScriptable::BonusCardRef).
CardsPanel BuildCardsPanel(engine::Transform* parent);

// Gives the manager the panel and the windows and binds the tab's buttons; call before the
// manager's Init. Binding again replaces the earlier handlers.
void ConnectCardsPanel(BonusCardsManager& manager, const CardsPanel& panel,
                       const CardWindows& windows);

}  // namespace game

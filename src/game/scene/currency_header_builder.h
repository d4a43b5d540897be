#pragma once

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The coin and crystal displays of the menu header, for the currency manager.
struct CurrencyHeader {
  engine::Transform* coinsDisplay = nullptr;
  engine::Transform* crystalsDisplay = nullptr;
  engine::Text* coinsLabel = nullptr;
  engine::Text* crystalsLabel = nullptr;
  // The centre of the coin icon, where flying coins head.
  engine::Transform* coinsPoint = nullptr;
};

// Builds both displays at the left end of header. Only the labels ("CoinsLabel",
// "CrystalsLabel") are named widgets; the rest is decoration and takes no presses.
CurrencyHeader BuildCurrencyHeader(engine::Transform* header);

}  // namespace game

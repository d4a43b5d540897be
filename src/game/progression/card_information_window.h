#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct BonusCardData;
struct BonusCardInGameData;
class BonusCard;
class ImageAvailability;

// A card's details: its tile, name, rarity, description, current bonus and the upgrade button.
class CardInformationWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> upgradeBtn;
  engine::Ref<BonusCard> card;
  engine::Ref<engine::Text> cardName;
  engine::Ref<engine::Text> cardRarity;
  engine::Ref<engine::Text> cardDescription;
  engine::Ref<engine::Text> cardBonus;
  engine::Ref<ImageAvailability> upgradeBtnAvailability;

  // Called once by the cards manager's Init: binds the close button.
  void Init();
  // Fills the window for cardData and rebinds the upgrade button to it. The button stays
  // pressable without enough duplicates; the manager refuses such an upgrade.
  void UpdateInformation(const BonusCardData& cardData);

  // "\nAll units health +{0:F0}%" (or damage) with the bonus at the record's level; empty for
  // bonuses no unit applies.
  static std::string BonusText(const BonusCardData& cardData, const BonusCardInGameData& record);
};

}  // namespace game

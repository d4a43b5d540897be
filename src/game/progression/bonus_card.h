#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct BonusCardData;
struct BonusCardInGameData;

// One card tile: picture, rarity frame, level, duplicates toward the next upgrade with their fill,
// and the new and upgrade marks. Used in the collection grid, the reveal window and the
// information window.
class BonusCard : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> actionBtn;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Image> rarityImg;
  engine::Ref<engine::Image> filledImg;
  engine::Ref<engine::Text> cardLevelTxt;
  engine::Ref<engine::Text> cardsCollectedTxt;
  engine::Ref<engine::GameObject> filledPart;
  engine::Ref<engine::GameObject> newCardMark;
  engine::Ref<engine::GameObject> upgradeAvailableMark;

  // Rebinds the tap (open the card's details, clear its new mark) and draws the card.
  void Init(const BonusCardData& cardData);
  // Reads the card's record afresh and redraws level, duplicates, fill and marks.
  void UpdateDisplay();
  // Draws a card not owned yet: a dark silhouette of its picture in a dimmed frame, without
  // level, duplicates or marks; a tap does nothing.
  void ShowLocked(const BonusCardData& cardData);
  // Names the tile and its labels for scripts: name, name + "Level", name + "Collected".
  void SetWidgetName(const std::string& name);

  const BonusCardData* cardData() const { return cardData_; }

 private:
  void OnTap();

  const BonusCardData* cardData_ = nullptr;
  // Refreshed on every redraw; the records live in the manager.
  BonusCardInGameData* inGameCardData = nullptr;
};

}  // namespace game

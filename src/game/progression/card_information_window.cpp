/*
 * Fills the details of one card and wires the window's two buttons. Closing hides the window;
 * upgrading goes through the cards manager, after which the window fills itself again, so the
 * bonus and the button's look follow the record. The card data supplies the texts and the rarity
 * colour, the player's record the level. Widgets that are not set are skipped.
 */
#include "game/progression/card_information_window.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/bonus_card_data.h"
#include "game/core/bonus_card_in_game_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
#include "game/progression/bonus_card.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/bonus_line.h"
#include "game/progression/image_availability.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

void SetLabel(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

}  // namespace

void CardInformationWindow::Init() {
  if (!closeBtn) return;
  closeBtn->onClick.RemoveAllListeners();
  closeBtn->onClick.AddListener([self = engine::Ref<CardInformationWindow>(this)] {
    if (!self) return;
    self->Hide(true);
    ClickSound();
  });
}

void CardInformationWindow::UpdateInformation(const BonusCardData& cardData) {
  BonusCardsManager* manager = BonusCardsManager::Instance();
  if (!manager) return;
  if (upgradeBtn) {
    // Without this, listeners would pile up with each fill and one press would also upgrade the
    // cards shown earlier.
    upgradeBtn->onClick.RemoveAllListeners();
    // The listener keeps a reference to cardData, so the data must outlive the binding.
    upgradeBtn->onClick.AddListener([self = engine::Ref<CardInformationWindow>(this), &cardData] {
      BonusCardsManager* cards = BonusCardsManager::Instance();
      if (!self || !cards) return;
      cards->UpgradeCard(cardData);
      self->UpdateInformation(cardData);
      ClickSound();
    });
  }
  if (card) card->Init(cardData);
  SetLabel(cardName, cardData.Name);
  SetLabel(cardRarity, std::string(NameOf(cardData.Rarity)));
  if (cardRarity) {
    const Color c = CurrentCoreOrLoaded().GetRarityColor(cardData.Rarity);
    cardRarity->SetColor({c.r, c.g, c.b, c.a});
  }
  SetLabel(cardDescription, cardData.Description);
  const BonusCardInGameData* record = manager->GetCardInGameData(cardData.Name);
  // A card without a record gets its texts, but the button's look and the bonus need the record.
  if (!record) return;
  if (upgradeBtnAvailability) {
    if (BonusCardsManager::CanUpgrade(*record)) {
      upgradeBtnAvailability->Available();
    } else {
      upgradeBtnAvailability->Unavailable();
    }
  }
  SetLabel(cardBonus, BonusText(cardData, *record));
}

std::string CardInformationWindow::BonusText(const BonusCardData& cardData,
                                             const BonusCardInGameData& record) {
  // BonusLine rounds halves away from zero, so 12.5 is shown as +13%.
  return BonusLine(cardData.BonusType, BonusCardsManager::CardBonus(cardData, record.Level));
}

}  // namespace game

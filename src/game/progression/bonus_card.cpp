#include "game/progression/bonus_card.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/bonus_card_data.h"
#include "game/core/bonus_card_in_game_data.h"
#include "game/core/core_scriptable.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

void Rename(const engine::Ref<engine::Text>& text, const std::string& name) {
  if (text) text->gameObject()->SetName(name);
}

}  // namespace

void BonusCard::Init(const BonusCardData& cardData) {
  cardData_ = &cardData;
  if (actionBtn) {
    actionBtn->onClick.RemoveAllListeners();
    actionBtn->onClick.AddListener([self = engine::Ref<BonusCard>(this)] {
      if (self) self->OnTap();
    });
  }
  if (iconImg) iconImg->SetSprite(engine::SpriteCache::Load(cardData.Icon));
  if (BonusCardsManager* manager = BonusCardsManager::Instance(); manager && rarityImg) {
    const Color c = manager->core().GetRarityColor(cardData.Rarity);
    rarityImg->SetColor({c.r, c.g, c.b, c.a});
  }
  UpdateDisplay();
}

void BonusCard::OnTap() {
  BonusCardsManager* manager = BonusCardsManager::Instance();
  if (!manager || !cardData_) return;
  const BonusCardData& card = *cardData_;
  // Cleared before the details open, so their copy of the tile is drawn without the mark too.
  if (BonusCardInGameData* record = manager->GetCardInGameData(card.Name); record && record->New) {
    record->New = false;
    if (newCardMark) newCardMark->SetActive(false);
  }
  manager->ShowCardInformationWindow(card);
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

void BonusCard::UpdateDisplay() {
  BonusCardsManager* manager = BonusCardsManager::Instance();
  inGameCardData = manager && cardData_ ? manager->GetCardInGameData(cardData_->Name) : nullptr;
  if (!inGameCardData) return;
  const int level = inGameCardData->Level;
  const int collected = inGameCardData->CardsCollected;
  const int needed = level + 2;
  if (cardLevelTxt) cardLevelTxt->SetText(fmt::format("Level {0}", level + 1));
  if (cardsCollectedTxt) cardsCollectedTxt->SetText(fmt::format("{0}/{1}", collected, needed));
  if (filledImg) {
    const float fill =
        collected > 0 ? static_cast<float>(collected) / static_cast<float>(needed) : 0;
    filledImg->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
  if (upgradeAvailableMark) upgradeAvailableMark->SetActive(collected >= needed);
  if (newCardMark) newCardMark->SetActive(inGameCardData->New);
}

void BonusCard::SetWidgetName(const std::string& name) {
  gameObject()->SetName(name);
  Rename(cardLevelTxt, name + "Level");
  Rename(cardsCollectedTxt, name + "Collected");
}

}  // namespace game

/*
 * Draws one card tile, either bound to an owned card or as the silhouette of one not owned yet.
 * Init binds the catalogue card and the tap, then UpdateDisplay looks up the card's record in
 * BonusCardsManager by name and draws the numbers from it. A tap goes back to the manager, which
 * opens the details. Widgets are optional throughout: a reference left unset is skipped.
 */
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
#include "game/core/current_records.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/card_upgrade.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

void Rename(const engine::Ref<engine::Text>& text, const std::string& name) {
  if (text) text->gameObject()->SetName(name);
}

}  // namespace

void BonusCard::Init(const BonusCardData& cardData) {
  cardData_ = &cardData;
  // Listeners are cleared first so that a second Init on the same tile does not leave two taps
  // firing. The handler holds a Ref rather than a bare pointer, and does nothing once the tile is
  // gone.
  if (actionBtn) {
    actionBtn->onClick.RemoveAllListeners();
    actionBtn->onClick.AddListener([self = engine::Ref<BonusCard>(this)] {
      if (self) self->OnTap();
    });
  }
  if (iconImg) iconImg->SetSprite(engine::SpriteCache::Load(cardData.Icon));
  // The manager serves only as a gate here, as the colour comes from the core config; without a
  // manager the frame keeps the colour it had.
  if (BonusCardsManager* manager = BonusCardsManager::Instance(); manager && rarityImg) {
    const Color c = CurrentCoreOrLoaded().GetRarityColor(cardData.Rarity);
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
  // Without a record the tile keeps what it last showed. BonusCardsManager fills its records
  // before it places tiles, so Init finds one there.
  if (!inGameCardData) return;
  const int level = inGameCardData->Level;
  const int collected = inGameCardData->CardsCollected;
  const int needed = CardUpgradeCost(level);
  if (cardLevelTxt) cardLevelTxt->SetText(fmt::format("Level {0}", level + 1));
  if (cardsCollectedTxt) cardsCollectedTxt->SetText(fmt::format("{0}/{1}", collected, needed));
  if (filledImg) {
    // Duplicates may exceed the cost: 7 held against a cost of 5 reads "7/5", and the ratio 1.4 is
    // clamped to a full bar. With none held the division is skipped.
    const float fill =
        collected > 0 ? static_cast<float>(collected) / static_cast<float>(needed) : 0;
    filledImg->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
  if (upgradeAvailableMark)
    upgradeAvailableMark->SetActive(CardUpgradeAffordable(level, collected));
  if (newCardMark) newCardMark->SetActive(inGameCardData->New);
}

// Init does not put back the icon's colour or filledPart, so a tile drawn this way is not rebound
// when its card is bought: the manager instantiates a new tile and destroys this one.
void BonusCard::ShowLocked(const BonusCardData& cardData) {
  // The silhouette keeps the picture's outline; the frame keeps a hint of the rarity's colour.
  constexpr glm::vec4 kSilhouette{0.08f, 0.06f, 0.1f, 0.85f};
  constexpr float kFrameBrightness = 0.4f;
  constexpr float kFrameAlpha = 0.75f;
  cardData_ = &cardData;
  // Tiles share one template, so a listener it may carry is removed and the tap stays dead.
  if (actionBtn) actionBtn->onClick.RemoveAllListeners();
  if (iconImg) {
    iconImg->SetSprite(engine::SpriteCache::Load(cardData.Icon));
    iconImg->SetColor(kSilhouette);
  }
  if (BonusCardsManager* manager = BonusCardsManager::Instance(); manager && rarityImg) {
    const Color c = CurrentCoreOrLoaded().GetRarityColor(cardData.Rarity);
    // Brightness scales the three colour channels and leaves alpha out: a channel of 0.5 becomes
    // 0.2, while alpha is set to kFrameAlpha whatever the rarity's own alpha is.
    rarityImg->SetColor({glm::vec3(c.r, c.g, c.b) * kFrameBrightness, kFrameAlpha});
  }
  if (cardLevelTxt) cardLevelTxt->SetText("");
  for (const engine::Ref<engine::GameObject>& part :
       {filledPart, newCardMark, upgradeAvailableMark})
    if (part) part->SetActive(false);
}

// The names follow the tile's role, so the manager calls this again when it numbers the
// silhouettes anew.
void BonusCard::SetWidgetName(const std::string& name) {
  gameObject()->SetName(name);
  Rename(cardLevelTxt, name + "Level");
  Rename(cardsCollectedTxt, name + "Collected");
}

}  // namespace game

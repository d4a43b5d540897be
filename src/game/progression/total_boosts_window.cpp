/*
 * Keeps the boosts text in step with the cards manager: each change of the bonuses rebuilds the
 * whole text from the active list. Init only subscribes and binds the button, so the text is first
 * written by a later change or a direct UpdateBoosts call.
 */
#include "game/progression/total_boosts_window.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/bonus_line.h"
#include "game/services/sound_manager.h"

namespace game {

void TotalBoostsWindow::Init() {
  if (BonusCardsManager* manager = BonusCardsManager::Instance())
    boostChanged_ = manager->OnBoostChange().Subscribe([this] { UpdateBoosts(); });
  if (!closeBtn) return;
  closeBtn->onClick.RemoveAllListeners();
  // Captures a handle rather than a bare this, so a click that comes after the window is gone does
  // nothing.
  closeBtn->onClick.AddListener([self = engine::Ref<TotalBoostsWindow>(this)] {
    if (!self) return;
    self->Hide(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  });
}

void TotalBoostsWindow::UpdateBoosts() {
  const BonusCardsManager* manager = BonusCardsManager::Instance();
  if (manager && boostsTxt) boostsTxt->SetText(BoostsText(manager->ActiveBonuses()));
}

std::string TotalBoostsWindow::BoostsText(const std::vector<ActiveStatsChangers>& bonuses) {
  std::string text;
  for (const ActiveStatsChangers& bonus : bonuses)
    text += BonusLine(bonus.BonusType, bonus.BonusValue);
  return text;
}

}  // namespace game

/*
 * Draws the cards level, a fill bar and the count toward the next level, all read afresh from
 * BonusCardsManager. Start subscribes Redraw to the manager's boost change and then draws once
 * itself. The view keeps no numbers of its own between redraws.
 */
#include "game/progression/cards_level_progress_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/cards_level_data.h"
#include "game/progression/bonus_cards_manager.h"

namespace game {

void CardsLevelProgressView::Start() {
  if (BonusCardsManager* manager = BonusCardsManager::Instance())
    boostChanged_ = manager->OnBoostChange().Subscribe([this] { Redraw(); });
  Redraw();
}

void CardsLevelProgressView::Redraw() {
  const BonusCardsManager* manager = BonusCardsManager::Instance();
  if (!manager) return;
  const game::CardsLevelData* level = manager->CardsLevelData();
  float fill = 1;
  std::string progress = "Max level";
  if (!manager->MaxCardsLevel() && level) {
    const int count = manager->CardsCollected();
    const int needed = level->CardsToNextLevel;
    // 3 cards of 12 fill the bar to 0.25; the test on needed keeps zero out of the division.
    fill = count > 0 && needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 0;
    progress = fmt::format("{0}/{1}", count, needed);
  }
  if (lvlProgressFillImg) lvlProgressFillImg->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  if (lvlProgressTxt) lvlProgressTxt->SetText(progress);
  // The level is 0-based: 0 shows as 1.
  if (lvlCounterTxt) lvlCounterTxt->SetText(fmt::format("{0}", manager->CardsLevel() + 1));
}

}  // namespace game

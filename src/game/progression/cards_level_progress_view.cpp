/*
 * Shows the cards level, the draws collected toward the next one and a line on what that level
 * brings. Start subscribes Redraw to the manager's boost event and draws once. Redraw then pulls
 * its figures from BonusCardsManager and the level table each time, keeping no copy. NextLevelText
 * is static and works on its arguments alone, comparing the drop pools of two levels.
 */
#include "game/progression/cards_level_progress_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/bonus_card_data.h"
#include "game/core/cards_level_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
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
  // The full bar and "Max level" set above stay when there is no level record either.
  if (!manager->MaxCardsLevel() && level) {
    const int count = manager->CardsCollected();
    const int needed = level->CardsToNextLevel;
    // 3 draws of 10 give 0.3 and "3/10"; a needed count of 0 gives an empty bar instead of a
    // division by zero.
    fill = count > 0 && needed > 0 ? static_cast<float>(count) / static_cast<float>(needed) : 0;
    progress = fmt::format("{0}/{1}", count, needed);
  }
  if (lvlProgressFillImg) lvlProgressFillImg->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  if (lvlProgressTxt) lvlProgressTxt->SetText(progress);
  if (lvlCounterTxt) lvlCounterTxt->SetText(fmt::format("{0}", manager->CardsLevel() + 1));
  const std::vector<game::CardsLevelData>& levels = CurrentCoreOrLoaded().CardsLevelDatas;
  const auto index = static_cast<std::size_t>(manager->CardsLevel());
  if (lvlNextTxt && level) {
    // Looks one past the current 0-based level; null at the end of the table.
    const game::CardsLevelData* next = index + 1 < levels.size() ? &levels[index + 1] : nullptr;
    lvlNextTxt->SetText(NextLevelText(*level, next, CurrentCoreOrLoaded().BonusCards));
  }
}

namespace {

// The rarest rarity among the first count cards of the catalogue; none for an empty pool.
int RarestInPool(const std::vector<BonusCardData>& catalogue, int count) {
  // Starts below the rarities so the first card replaces it; the comparison relies on the enum's
  // values rising with rarity.
  int rarest = -1;
  const std::size_t pool = std::min(catalogue.size(), static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < pool; ++i)
    rarest = std::max(rarest, static_cast<int>(catalogue[i].Rarity));
  return rarest;
}

}  // namespace

std::string CardsLevelProgressView::NextLevelText(const CardsLevelData& current,
                                                  const CardsLevelData* next,
                                                  const std::vector<BonusCardData>& catalogue) {
  if (!next) return "Every card can drop";
  // Both counts are capped by the catalogue: with 10 cards, levels offering 10 and 15 both give
  // 10, so no new cards are promised.
  const int now = std::min(current.AvailableCardsCount, static_cast<int>(catalogue.size()));
  const int then = std::min(next->AvailableCardsCount, static_cast<int>(catalogue.size()));
  if (then <= now) return "Next level: rarer cards more often";
  const std::string more =
      fmt::format("Next level: {0} more card{1}", then - now, then - now == 1 ? "" : "s");
  const int rarest = RarestInPool(catalogue, then);
  // A rarity is named only if the larger pool reaches one above the present pool's rarest.
  if (rarest > RarestInPool(catalogue, now))
    return fmt::format("{0}, {1} among them", more, NameOf(static_cast<Rarity>(rarest)));
  return more;
}

}  // namespace game

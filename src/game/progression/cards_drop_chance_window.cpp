#include "game/progression/cards_drop_chance_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// Chances are shown to a tenth of a percent, and the shown figures must add up to exactly 100:
// each is rounded down, then the tenths left over go to the largest remainders. A rarity that can
// drop never reads 0.
std::array<int, kRarityCount> InTenths(const std::array<double, kRarityCount>& percents) {
  std::array<int, kRarityCount> tenths{};
  std::array<double, kRarityCount> remainders{};
  int shown = 0;
  double total = 0;
  for (std::size_t i = 0; i < percents.size(); ++i) {
    const double exact = percents[i] * 10;
    tenths[i] = static_cast<int>(std::floor(exact));
    remainders[i] = exact - tenths[i];
    shown += tenths[i];
    total += percents[i];
  }
  const int target = total > 0 ? 1000 : 0;
  std::array<std::size_t, kRarityCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t i = 0; shown < target; i = (i + 1) % order.size(), ++shown) ++tenths[order[i]];
  // A tenth taken from the largest figure keeps the sum and shows a tiny chance as 0.1.
  for (std::size_t i = 0; i < tenths.size(); ++i) {
    if (tenths[i] > 0 || percents[i] <= 0) continue;
    ++tenths[i];
    --*std::max_element(tenths.begin(), tenths.end());
  }
  return tenths;
}

// The default float form: 70 shows as 70, 15.5 as 15.5.
std::string Chance(int tenths) {
  return fmt::format("{}", tenths / 10.0);
}

}  // namespace

void CardsDropChanceWindow::Init() {
  if (closeBtn) {
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([self = engine::Ref<CardsDropChanceWindow>(this)] {
      if (!self) return;
      self->Hide(true);
      if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
    });
  }
  const BonusCardsManager* manager = BonusCardsManager::Instance();
  if (!manager) return;
  struct Line {
    const engine::Ref<engine::Text>& text;
    Rarity rarity;
  };
  const Line lines[] = {{commonChanceTxt, Rarity::Common},
                        {rareChanceTxt, Rarity::Rare},
                        {mysticalChanceTxt, Rarity::Mystical},
                        {legendaryChanceTxt, Rarity::Legendary}};
  const std::array<int, kRarityCount> tenths = InTenths(manager->NextDrawChances());
  for (const Line& line : lines) {
    if (!line.text) continue;
    const Color c = CurrentCoreOrLoaded().GetRarityColor(line.rarity);
    line.text->SetColor({c.r, c.g, c.b, c.a});
    const int chance = tenths[static_cast<std::size_t>(line.rarity)];
    line.text->SetText(fmt::format("{0}: {1}%", NameOf(line.rarity), Chance(chance)));
  }
}

}  // namespace game

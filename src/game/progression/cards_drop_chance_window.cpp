#include "game/progression/cards_drop_chance_window.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/cards_level_data.h"
#include "game/core/core_scriptable.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// The shortest form that reads back as the same float: 70 shows as 70, 2.5 as 2.5.
std::string Chance(float value) {
  return fmt::format("{}", value);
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
    const char* label;
  };
  const Line lines[] = {{commonChanceTxt, Rarity::Common, "Common"},
                        {rareChanceTxt, Rarity::Rare, "Rare"},
                        {mysticalChanceTxt, Rarity::Mystical, "Mystical"},
                        {legendaryChanceTxt, Rarity::Legendary, "Legendary"}};
  const game::CardsLevelData* level = manager->CardsLevelData();
  for (const Line& line : lines) {
    if (!line.text) continue;
    const Color c = manager->core().GetRarityColor(line.rarity);
    line.text->SetColor({c.r, c.g, c.b, c.a});
    const float chance = level ? level->RarityDropChance(line.rarity) : 0;
    line.text->SetText(fmt::format("{0}: {1}%", line.label, Chance(chance)));
  }
}

}  // namespace game

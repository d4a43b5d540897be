/*
 * Fills the window from the player's current age, then plays the effects and shows it, so the age
 * must have changed before Celebrate is called.
 */
#include "game/ui/evolve_celebration.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/level_flow.h"
#include "game/core/age_data.h"
#include "game/core/helper.h"
#include "game/core/templates.h"
#include "game/services/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

void EvolveCelebration::Celebrate() {
  const AgeData* age = level::PlayerAge();
  if (!age) return;
  if (ageTxt) ageTxt->SetText(fmt::format("Welcome to the {} Age!", age->ageName));
  for (std::size_t i = 0; i < unitSlots.size(); ++i) {
    engine::Transform* slot = unitSlots[i].Get();
    if (!slot) continue;
    // Clears the icons of an earlier celebration; with 3 units and 4 slots, the last slot stays
    // empty.
    Helper::DeleteChildren(slot);
    if (i < age->unitDatas.size()) Templates::Instantiate(age->unitDatas[i].IconObj, slot);
  }
  if (closeBtn) {
    // The window is reused, so old listeners would otherwise pile up.
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([this] { Hide(true); });
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->WinBattleSound();
  if (UIManager* ui = UIManager::Instance()) ui->PlayCoinsParticle();
  Show(true);
}

}  // namespace game

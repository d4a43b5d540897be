/*
 * Copies the ads manager's state into the indicator's widgets every frame: availability switches
 * the whole panel, while the texts are written whether it shows or not.
 */
#include "game/rewards/speed_boost_view.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/rewards/my_ads_manager.h"

namespace game {

void SpeedBoostView::Update() {
  const MyAdsManager* ads = MyAdsManager::Instance();
  // With no manager the boost counts as unavailable, so the panel is hidden.
  const bool available = ads && ads->SpeedBoostAvailable();
  if (mainPart) mainPart->SetActive(available);
  if (available && actionBtn) actionBtn->onClick.RemoveAllListeners();
  if (timerPart) timerPart->SetActive(MyAdsManager::SpeedBoostActive);
  if (timerTxt) timerTxt->SetText("Permanent");
  if (rateTxt) rateTxt->SetText(RateText());
}

std::string SpeedBoostView::RateText() {
  return fmt::format("\u00d7{}", MyAdsManager::kBattleTimeScale);
}

}  // namespace game

/*
 * Redraws the free-crystals offer each frame in one of three states: no ad loaded, allowance used
 * up, or ready to watch. Only the ready state binds the button, whose ad pays through the
 * manager's FreeCrystalsReward.
 */
#include "game/rewards/shop_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/rewards/my_ads_manager.h"

namespace game {

std::string ShopView::FormatReloadTime(float seconds) {
  // Negative, infinite and NaN times become 0, since casting the last two is undefined. Seconds
  // are dropped: 3725 gives "1h 02m", and 59 gives "0h 00m".
  const auto whole = static_cast<long long>(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
  return fmt::format("{0}h {1:02}m", whole / 3600, whole % 3600 / 60);
}

void ShopView::Update() {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads || !adsCrystalsBtn || !adsCrystalsCount) return;
  // Cleared before the early returns, so a listener from an earlier frame cannot start an ad.
  adsCrystalsBtn->onClick.RemoveAllListeners();
  if (!ads->RewardedAdsReady()) {
    adsCrystalsCount->SetText("...");
    return;
  }
  adsCrystalsCount->SetText(
      fmt::format("{0}/{1}", ads->currentFreeCrystalsAds(), ads->maxFreeCrystalsAds()));
  if (!ads->FreeCrystalsAvailable()) {
    adsCrystalsBtn->SetInteractable(false);
    adsCrystalsCount->SetText(FormatReloadTime(ads->crystalsReloadTimer()));
    return;
  }
  adsCrystalsBtn->SetInteractable(true);
  adsCrystalsBtn->onClick.AddListener([] {
    if (MyAdsManager* manager = MyAdsManager::Instance()) {
      manager->ShowRewarded(
          [] {
            if (MyAdsManager* rewarded = MyAdsManager::Instance()) rewarded->FreeCrystalsReward();
          },
          "FreeCrystals");
    }
  });
}

}  // namespace game

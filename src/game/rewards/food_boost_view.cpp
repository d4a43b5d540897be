/*
 * Asks the ads manager every frame whether the offer stands, shows or hides it, and rebinds the
 * button. A press requests a rewarded ad, and its completion pays the food through the manager.
 */
#include "game/rewards/food_boost_view.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/rewards/my_ads_manager.h"

namespace game {

namespace {

void ShowFoodBoostAd(engine::Button* button) {
  // Off first, so a second press in the same frame starts no second ad.
  button->onClick.RemoveAllListeners();
  if (MyAdsManager* ads = MyAdsManager::Instance()) {
    ads->ShowRewarded(
        [] {
          // Looked up again because this runs when the ad ends, not at the press.
          if (MyAdsManager* manager = MyAdsManager::Instance()) manager->FoodBoostReward();
        },
        "FoodBoost");
  }
}

}  // namespace

void FoodBoostView::Update() {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) return;
  const bool available = ads->FoodBoostAvailable();
  if (mainPart) mainPart->SetActive(available);
  if (available && actionBtn) {
    // Without this, every frame would add another listener.
    actionBtn->onClick.RemoveAllListeners();
    actionBtn->onClick.AddListener([button = actionBtn] {
      if (button) ShowFoodBoostAd(button.Get());
    });
  }
  if (rewardTxt) rewardTxt->SetText(fmt::format("{0}", ads->AdsFoodBoostValue()));
}

}  // namespace game

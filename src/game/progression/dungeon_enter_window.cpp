/*
 * Runs the dungeon entry pop-up. Init rebinds the buttons to one dungeon, decides whether the ad
 * entry is offered and picks the starting difficulty. The arrows go through Switch, which limits
 * the choice and redraws, and either entry button hands the chosen difficulty to DungeonsManager.
 * Ad readiness can change while the window is open, so Update checks it again through ShowAdOffer.
 */
#include "game/progression/dungeon_enter_window.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/dungeon_data.h"
#include "game/progression/dungeons_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void Rebind(const engine::Ref<engine::Button>& button) {
  if (button) button->onClick.RemoveAllListeners();
}

int Keys() {
  const DungeonsManager* dungeons = DungeonsManager::Instance();
  return dungeons ? dungeons->KeysCount() : 0;
}

bool RewardedAdsReady() {
  const MyAdsManager* ads = MyAdsManager::Instance();
  return ads && ads->RewardedAdsReady();
}

void Enter(const DungeonData& data, int difficulty) {
  if (DungeonsManager* dungeons = DungeonsManager::Instance())
    dungeons->EnterDungeon(data, difficulty);
}

}  // namespace

void DungeonEnterWindow::Init(const DungeonData& data) {
  // Init runs again for the same window, so old listeners go first; otherwise one press would also
  // act for the dungeon shown before.
  for (const auto* button : {&closeBtn, &enterBtn, &adsEnterBtn, &leftSwitchBtn, &rightSwitchBtn})
    Rebind(*button);
  if (closeBtn) {
    closeBtn->onClick.AddListener([this] {
      Hide(true);
      ClickSound();
    });
  }
  if (enterBtn) {
    // difficulty_ is read through this at the press, so the arrows' latest choice counts, while
    // data stays bound to this Init.
    enterBtn->onClick.AddListener([this, &data] {
      Hide(false);
      Enter(data, difficulty_);
      ClickSound();
    });
  }
  // Decided once per Init; UpdateDisplay and Update reuse the answer.
  adOffered_ = Keys() <= 0;
  if (adsEnterBtn) {
    adsEnterBtn->gameObject()->SetActive(adOffered_);
    if (adOffered_) {
      adsEnterBtn->onClick.AddListener([this, &data] {
        Hide(false);
        // Copied now because the ad's callback runs apart from this handler: the run starts at the
        // difficulty chosen when the button was pressed, and the callback needs no window.
        const int chosen = difficulty_;
        if (MyAdsManager* ads = MyAdsManager::Instance())
          ads->ShowRewarded([&data, chosen] { Enter(data, chosen); },
                            DungeonsManager::kFreeDungeonPlacement);
        ClickSound();
      });
    }
  }
  if (leftSwitchBtn) leftSwitchBtn->onClick.AddListener([this, &data] { Switch(data, -1); });
  if (rightSwitchBtn) rightSwitchBtn->onClick.AddListener([this, &data] { Switch(data, 1); });
  SetText(nameTxt, data.Name);
  // A dungeon never completed reports -1, which becomes 0, the first difficulty.
  difficulty_ = std::max(DungeonsManager::BestDifficulty(data), 0);
  UpdateDisplay(data);
}

void DungeonEnterWindow::Switch(const DungeonData& data, int step) {
  // With a best of 3 the choice runs from 0 to 4; with -1 it stays at 0, and with 9 the cap holds
  // it at 9.
  const int highest =
      std::min(DungeonsManager::BestDifficulty(data) + 1, DungeonsManager::kMaxDifficulty);
  difficulty_ = std::clamp(difficulty_ + step, 0, highest);
  UpdateDisplay(data);
}

void DungeonEnterWindow::UpdateDisplay(const DungeonData& data) {
  // The label is 1-based: difficulty 0 reads "1-1".
  SetText(difficultyTxt, fmt::format("1-{0}", difficulty_ + 1));
  SetText(rewardTxt, fmt::format("{0}", DungeonsManager::GetReward(data, difficulty_)));
  const DungeonsManager* dungeons = DungeonsManager::Instance();
  SetText(keysTxt, fmt::format("{0}/{1}", Keys(), dungeons ? dungeons->MaxKeysCount() : 0));
  if (enterBtn) enterBtn->SetInteractable(Keys() >= 1);
  const int best = DungeonsManager::BestDifficulty(data);
  if (leftSwitchBtn) leftSwitchBtn->SetInteractable(difficulty_ > 0);
  // Uses the same upper bound as Switch, so the arrow goes grey exactly where a step would change
  // nothing.
  if (rightSwitchBtn)
    rightSwitchBtn->SetInteractable(difficulty_ < best + 1 &&
                                    difficulty_ < DungeonsManager::kMaxDifficulty);
  ShowAdOffer();
}

void DungeonEnterWindow::Update() {
  ShowAdOffer();
}

void DungeonEnterWindow::ShowAdOffer() {
  const bool ready = RewardedAdsReady();
  if (adOffered_ && adsEnterBtn) adsEnterBtn->SetInteractable(ready);
  // The notice needs both conditions: with a key in hand, a missing ad is of no interest.
  if (noAdTxt) noAdTxt->gameObject()->SetActive(adOffered_ && !ready);
}

}  // namespace game

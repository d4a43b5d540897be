#include "game/ui/end_battle_window.h"

#include <algorithm>

#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/dungeon_data.h"
#include "game/core/game_manager.h"
#include "game/core/helper.h"
#include "game/core/save_manager.h"
#include "game/progression/dungeons_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/progress_advice.h"

namespace game {

namespace {

constexpr const char* kDoubleCoinsPlacement = "DoubleCoins";
constexpr const char* kCoinsTitle = "Coins Collected";
constexpr const char* kDungeonTitle = "Dungeon Complete";
constexpr const char* kVictory = "Victory!";
constexpr const char* kDefeat = "Defeat";
// Warm gold against a cold slate: apart in brightness too, for every kind of colour vision.
constexpr glm::vec4 kVictoryColor{1.0f, 0.84f, 0.25f, 1.0f};
constexpr glm::vec4 kDefeatColor{0.55f, 0.62f, 0.75f, 1.0f};
constexpr const char* kVictoryIcon = "art/ui/icon_star.svg";
constexpr const char* kDefeatIcon = "art/ui/death_mark.svg";

int InBattleCoins() {
  const CurrencyManager* currency = CurrencyManager::Instance();
  return currency ? currency->InBattleCoinsCount() : 0;
}

bool RewardedAdsReady() {
  const MyAdsManager* ads = MyAdsManager::Instance();
  return ads && ads->RewardedAdsReady();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetIcon(const engine::Ref<engine::Image>& icon, const std::string& sprite) {
  if (icon) icon->SetSprite(engine::SpriteCache::Load(sprite));
}

void Rebind(const engine::Ref<engine::Button>& button) {
  if (button) button->onClick.RemoveAllListeners();
}

}  // namespace

void EndBattleWindow::Init(bool win) {
  Rebind(closeBtn);
  Rebind(doubleRewardBtn);
  paid_ = false;
  purseChange_.Reset();
  if (CurrentModeType() == GameMode::Zombie) {
    InitDungeon();
  } else if (CurrentModeType() == GameMode::Default) {
    InitDefault();
  } else {
    return;
  }
  ShowResult(win);
}

void EndBattleWindow::InitDungeon() {
  const CoreScriptable* core = CurrentCore();
  const DungeonsManager* played = DungeonsManager::Instance();
  // The dungeon the player entered, not merely the first of its kind.
  const DungeonData* dungeon = played ? played->PlayedDungeon() : nullptr;
  if (closeBtn) {
    closeBtn->onClick.AddListener([this, dungeon] {
      PayAndClose([dungeon] {
        DungeonsManager* dungeons = DungeonsManager::Instance();
        if (dungeons && dungeon) {
          dungeons->CompleteDungeon(*dungeon, false);
        } else if (GameManager* game = GameManager::Instance()) {
          // Without a dungeon record there is nothing to pay, but the player still goes home.
          game->ReloadScene();
        }
      });
    });
  }
  HideDoubleReward();
  SetText(labelTxt, kDungeonTitle);
  const int reward =
      played && dungeon ? DungeonsManager::GetReward(*dungeon, played->Difficulty()) : 0;
  SetText(rewardTxt, Helper::FormatNumber(reward));
  if (core) SetIcon(rewardIcon, core->CrystalIcon);
}

void EndBattleWindow::InitDefault() {
  if (closeBtn) {
    closeBtn->onClick.AddListener([this] { PayAndClose([] { level::CollectReward(false); }); });
  }
  const int coins = InBattleCoins();
  const bool doubleRewardOffered =
      level::BattleCount() >= kDoubleRewardFromBattle && RewardedAdsReady() && coins != 0;
  if (doubleRewardOffered && doubleRewardBtn) {
    doubleRewardBtn->gameObject()->SetActive(true);
    doubleRewardBtn->SetInteractable(true);
    const engine::Ref<EndBattleWindow> self(this);
    doubleRewardBtn->onClick.AddListener([self] {
      MyAdsManager* ads = MyAdsManager::Instance();
      if (!ads) return;
      // While the next ad still loads the press shows nothing and pays nothing; the button stays
      // pressable for when it has loaded. The reward runs only after a completed view, when the
      // window may be gone.
      ads->ShowRewarded(
          [self] {
            if (!self) return;
            self->PayAndClose([] { level::CollectReward(true); });
          },
          kDoubleCoinsPlacement);
    });
  } else {
    HideDoubleReward();
  }
  SetText(labelTxt, kCoinsTitle);
  ShowCoins();
  purseChange_ = CurrencyManager::OnInGameCoinsChange().Subscribe([this] { ShowCoins(); });
  if (const CoreScriptable* core = CurrentCore()) SetIcon(rewardIcon, core->CoinIcon);
}

void EndBattleWindow::ShowCoins() {
  SetText(rewardTxt, Helper::FormatNumber(InBattleCoins()));
}

void EndBattleWindow::ShowResult(bool win) {
  SetText(resultTxt, win ? kVictory : kDefeat);
  if (resultTxt) resultTxt->SetColor(win ? kVictoryColor : kDefeatColor);
  for (const auto& icon : resultIcons) SetIcon(icon, win ? kVictoryIcon : kDefeatIcon);
  if (adviceTxt) {
    const bool advise = !win && CurrentModeType() == GameMode::Default;
    adviceTxt->SetText(advise ? DefeatAdvice(CurrentProgress()) : "");
    adviceTxt->gameObject()->SetActive(advise);
  }
  // A victory's jingle played as the enemy's base fell.
  if (SoundManager* sound = SoundManager::Instance(); sound && !win) sound->LoseBattleSound();
}

void EndBattleWindow::PayAndClose(const std::function<void()>& pay) {
  if (paid_) return;
  paid_ = true;
  // The purse, or a dungeon's crystals and spent key, and what they move on: one write.
  SaveManager::WriteGroup group;
  pay();
  Hide(true);
}

void EndBattleWindow::HideDoubleReward() {
  if (doubleRewardBtn) doubleRewardBtn->gameObject()->SetActive(false);
}

}  // namespace game

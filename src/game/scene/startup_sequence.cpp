/*
 * Holds the fixed order in which the scene's managers are initialised and connects the game
 * manager to subsystems it does not reach itself. LinkGameManager stores InitManagers as one of
 * the links, and calling that link runs the table from top to bottom. The links look their
 * managers up when called, so they can be set before those managers exist.
 */
#include "game/scene/startup_sequence.h"

#include <array>

#include "game/battle/level_manager.h"
#include "game/core/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/dungeons_manager.h"
#include "game/progression/evolution_manager.h"
#include "game/progression/quests_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/rate_us.h"
#include "game/ui/settings_window.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// Each manager type yields a plain function that fits StartupStep's pointer. The instance is
// fetched when the step runs, not when the table is made.
template <typename Manager>
void InitManager() {
  if (Manager* manager = Manager::Instance()) manager->Init();
}

// The order of the rows is the order of execution, so a manager must stand below those its Init
// relies on.
constexpr std::array kStartupSequence{
    StartupStep{"CurrencyManager", InitManager<CurrencyManager>},
    StartupStep{"LevelManager", InitManager<LevelManager>},
    StartupStep{"EvolutionManager", InitManager<EvolutionManager>},
    StartupStep{"UpgradeManager", InitManager<UpgradeManager>},
    StartupStep{"UIManager", InitManager<UIManager>},
    StartupStep{"MyAdsManager", InitManager<MyAdsManager>},
    StartupStep{"TutorialManager", InitManager<TutorialManager>},
    StartupStep{"BonusCardsManager", InitManager<BonusCardsManager>},
    StartupStep{"QuestsManager", InitManager<QuestsManager>},
    StartupStep{"DungeonsManager", InitManager<DungeonsManager>},
    StartupStep{"SoundManager", InitManager<SoundManager>},
};

// The window is shown before its Init runs, and Init runs again at each opening. An unset window
// is ignored.
template <typename Window>
void ShowAndInit(const engine::Ref<Window>& window) {
  if (!window) return;
  window->Show(true);
  window->Init();
}

}  // namespace

// The span refers to a constant with static lifetime, so callers may keep it.
std::span<const StartupStep> StartupSequence() {
  return kStartupSequence;
}

void InitManagers() {
  // The managers write the record as they take it up (coins, crystals, key and quest times);
  // the file needs it once.
  SaveManager::WriteGroup group;
  // The write group stays alive until the function returns, so it covers every step.
  for (const StartupStep& step : kStartupSequence) step.init();
}

// Call this before the game manager uses its links. Calling it again just replaces these links.
void LinkGameManager(GameManager& manager) {
  GameManagerLinks& links = manager.links;
  links.adsReady = [] { return AdsManager::Ready(); };
  links.initManagers = InitManagers;
  // Answers 0 battles while there is no level manager, just as the tutorial link below answers
  // false without a tutorial.
  links.battlesStarted = [] {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->battleCounter() : 0;
  };
  // The links live in the manager, so it outlives them.
  links.showRateUs = [game = &manager] { ShowAndInit(game->rateUsWindow); };
  links.tutorialActive = [] {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->TutorialActive();
  };
  links.showSettings = [game = &manager] { ShowAndInit(game->settingsWindow); };
  links.clickSound = [] {
    if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  };
  links.reportPlayTime = [](double playTime) {
    // The event carries a float: a report, not a clock that must keep moving.
    AnalyticsManager::CustomEvent("play-time", {{"play-time", static_cast<float>(playTime)}},
                                  false);
  };
}

}  // namespace game

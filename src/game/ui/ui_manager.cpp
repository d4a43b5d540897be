/*
 * Moves the screen between the menu and a battle. Init fills the tab bar and wires the buttons,
 * while OnAwake subscribes to battle, dungeon and reward events, so presses and events end up in
 * the same show and hide methods. Panels are switched by hiding the whole list and then showing
 * one match. Scene references and singletons are tested before use, so a scene that lacks one
 * skips that part instead of failing.
 */
#include "game/ui/ui_manager.h"

#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/game_mode_main_data.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_flow.h"
#include "game/combat/battle_outcome.h"
#include "game/core/game_manager.h"
#include "game/core/reward_events.h"
#include "game/core/save_manager.h"
#include "game/progression/dungeons_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/end_battle_window.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_pause_window.h"
#include "game/ui/ui_tab_button.h"
#include "game/ui/ui_tab_panel.h"

namespace game {

namespace {

// Bar positions of the starting tab.
constexpr size_t kDefaultStartTab = 2;
constexpr size_t kAfterDungeonStartTab = 0;

void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

void ResumeGame() {
  if (GameManager* manager = GameManager::Instance()) manager->GameUnpause();
}

// Shows the first panel of type after hiding them all; returns it, or nullptr when none has it.
UITabPanel* ShowOnly(const std::vector<engine::Ref<UITabPanel>>& panels,
                     std::optional<TabType> type) {
  // Hidden without animation, so the old panel is gone before the new one appears.
  for (const auto& panel : panels)
    if (panel) panel->Hide(false);
  // No type means that everything stays hidden, which is what HideMainPanels asks for.
  if (!type) return nullptr;
  for (const auto& panel : panels) {
    if (panel && panel->TabType() == *type) {
      panel->Show(false);
      return panel.Get();
    }
  }
  return nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UIManager::Init() {
  if (mainTabsWindow)
    for (const TabData& entry : tabDatas) mainTabsWindow->AddTab(entry);
  // The tabs must be in the bar first, because the starting tab is picked by its position among
  // the active ones.
  SelectStartingTab();
  BindBattleButton();
  BindPauseButton(pauseBtn.Get());
  BindPauseButton(dungeonPauseBtn.Get());
  BindPauseWindow();
  if (GameManager* manager = GameManager::Instance()) {
    // The flag is read once, here: if it is false at this moment, no particles are tied to the end
    // of this load.
    if (GameManager::CollectCoins)
      coinsParticleOnLoadEnd_ = manager->OnLoadEnd().Subscribe([this] { PlayCoinsParticle(); });
    if (GameManager::CollectCrystals)
      crystalsParticleOnLoadEnd_ =
          manager->OnLoadEnd().Subscribe([this] { PlayCrystalsParticle(); });
  }
}

void UIManager::SelectStartingTab() {
  if (!mainTabsWindow) return;
  const GameModesManager* modes = GameModesManager::Instance();
  // A reload out of Zombie mode gives position 0; any other mode, or no modes manager, gives
  // position 2.
  const size_t position = modes && modes->ModeBeforeReload() == GameMode::Zombie
                              ? kAfterDungeonStartTab
                              : kDefaultStartTab;
  const auto& tabs = mainTabsWindow->ActiveTabs();
  // The bar may hold fewer tabs than expected: with two active tabs there is no position 2, and
  // nothing is selected.
  if (position < tabs.size() && tabs[position]) tabs[position]->Select();
}

void UIManager::BindBattleButton() {
  if (!battleBtn) return;
  // Clearing first keeps a repeated Init from stacking listeners, which would start the battle
  // twice on one press.
  battleBtn->onClick.RemoveAllListeners();
  battleBtn->onClick.AddListener([this] { DisableMenuUI(); });
  battleBtn->onClick.AddListener([this] { EnableBattleUI(); });
  battleBtn->onClick.AddListener([] {
    level::StartBattle(GameMode::Default);
    ClickSound();
  });
}

void UIManager::BindPauseButton(engine::Button* button) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { Pause(); });
  button->onClick.AddListener(ClickSound);
}

void UIManager::ShowPauseButtons(bool shown) {
  for (engine::Button* button : {pauseBtn.Get(), dungeonPauseBtn.Get()})
    if (button) button->gameObject()->SetActive(shown);
}

void UIManager::BindPauseWindow() {
  if (!pauseWindow) return;
  // Leaving reports and saves before it asks for the reload, then resumes the game that Pause had
  // stopped.
  auto leave = [] {
    const int battles = level::BattleCount();
    AnalyticsManager::CustomEvent("leave-battle", {{"battle-count", battles}}, false);
    if (SaveManager* saves = SaveManager::Instance()) saves->SaveData();
    if (GameManager* manager = GameManager::Instance()) manager->ReloadScene();
    ResumeGame();
    ClickSound();
  };
  // The game is resumed here because Unpause touches just the buttons and the window.
  auto back = [this] {
    ResumeGame();
    ClickSound();
    Unpause();
  };
  pauseWindow->Init(leave, back);
}

void UIManager::ChangeTab() {
  if (!mainTabsWindow) return;
  // If no panel has the selected type, all of them stay hidden and the title keeps its old text.
  UITabPanel* shown = ShowOnly(tabPanels, mainTabsWindow->CurrentTabType());
  if (!shown || !tabNameLabel) return;
  // The title comes from the first entry of the shown panel's type; a later duplicate is ignored.
  for (const TabData& entry : tabDatas) {
    if (entry.tabType == shown->TabType()) {
      tabNameLabel->SetText(entry.name);
      return;
    }
  }
}

void UIManager::ChangeUpgradeTab() {
  if (upgradeTabsWindow) ShowOnly(upgradeTabPanels, upgradeTabsWindow->CurrentTabType());
}

void UIManager::HideMainPanels() {
  ShowOnly(tabPanels, std::nullopt);
}

void UIManager::DisableMenuUI() {
  HideMainPanels();
  if (battleBtn) battleBtn->gameObject()->SetActive(false);
  if (mainTabsWindow) mainTabsWindow->Hide(false);
}

void UIManager::OnAwake() {
  // Brings in the interface for battles that begin without a press on the battle button, whose own
  // listener does the same.
  battleStarted_ = LevelEvents::BattleStarted().Subscribe([this] { EnableBattleUI(); });
  dungeonEntered_ = DungeonsManager::OnEntering().Subscribe([this] { DisableMenuUI(); });
  // The flag is ignored: whichever value it carries, the battle interfaces go.
  baseFell_ = BattleOutcome::BaseFell().Subscribe([this](bool) { DisableBattleUI(); });
  crystalsGranted_ = RewardEvents::CrystalsGranted().Subscribe([this] { PlayCrystalsParticle(); });
  resultReady_ = LevelEvents::ResultReady().Subscribe([](bool win) { ShowEndBattleWindow(win); });
}

void UIManager::ShowEndBattleWindow(bool win) {
  GameModesManager* modes = GameModesManager::Instance();
  const GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  // The window belongs to the current mode's data, so modes can bring their own; without a
  // manager, a mode or a window the result opens nothing.
  EndBattleWindow* window = mode ? mode->LevelData.EndBattleWindow.Get() : nullptr;
  if (!window) return;
  window->Show(true);
  window->Init(win);
}

void UIManager::EnableBattleUI() {
  // Covers the panels only; the battle button and the tab bar are left to DisableMenuUI.
  HideMainPanels();
  GameModesManager* modes = GameModesManager::Instance();
  if (GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr)
    SetActive(mode->UIData.BattleUI, true);
}

void UIManager::DisableBattleUI() {
  // Both are hidden without asking for the current mode, so this still works if the mode has
  // changed since the interface was shown.
  SetActive(battleUI, false);
  SetActive(dungeonBattleUI, false);
}

void UIManager::Pause() {
  if (GameManager* manager = GameManager::Instance()) manager->GamePause();
  // With the buttons out of view, the game cannot be paused a second time from them while the
  // window is open.
  ShowPauseButtons(false);
  if (pauseWindow) pauseWindow->Show(true);
}

void UIManager::Unpause() {
  ShowPauseButtons(true);
  if (pauseWindow) pauseWindow->Hide(true);
}

void UIManager::PlayCoinsParticle() {
  if (coinsParticle) coinsParticle->Play();
}

void UIManager::PlayCrystalsParticle() {
  if (crystalsParticle) crystalsParticle->Play();
}

}  // namespace game

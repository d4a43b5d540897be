#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/ui/tab_data.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class TabsWindow;
class UIPauseWindow;
class UITabPanel;

// The main menu's tab bar and panels, the swap to the battle interface, pause and the reward
// particles. Every reference is set by the scene.
class UIManager : public engine::Singleton<UIManager> {
 public:
  engine::Ref<engine::GameObject> battleUI;
  engine::Ref<engine::GameObject> dungeonBattleUI;
  engine::Ref<TabsWindow> upgradeTabsWindow;
  engine::Ref<TabsWindow> mainTabsWindow;
  // The main bar's tabs in bar order: the third is where a load opens, the first where it opens
  // after a dungeon.
  std::vector<TabData> tabDatas;
  std::vector<engine::Ref<UITabPanel>> upgradeTabPanels;
  std::vector<engine::Ref<UITabPanel>> tabPanels;
  engine::Ref<engine::Button> battleBtn;
  // The pause buttons of the battle interface and of the dungeon's; either opens the window.
  engine::Ref<engine::Button> pauseBtn;
  engine::Ref<engine::Button> dungeonPauseBtn;
  engine::Ref<UIPauseWindow> pauseWindow;
  // The title of the open main tab.
  engine::Ref<engine::Text> tabNameLabel;
  engine::Ref<engine::ParticleSystem> coinsParticle;
  engine::Ref<engine::ParticleSystem> crystalsParticle;

  // Once per scene load, after the bars have woken: builds the main bar, opens the starting tab
  // and binds the battle, pause and pause-window buttons.
  void Init();
  // Shows the main panel of the selected main tab.
  void ChangeTab();
  // Shows the sub-panel of the selected upgrades sub-tab.
  void ChangeUpgradeTab();
  // Hides the menu panels, the battle button and the main tab bar.
  void DisableMenuUI();
  // Shows the battle interface of the game mode current at the call.
  void EnableBattleUI();
  // Hides the battle interfaces of both modes.
  void DisableBattleUI();
  // Pauses the game and opens the pause window.
  void Pause();
  // Closes the pause window; the caller resumes the game.
  void Unpause();
  void PlayCoinsParticle();
  void PlayCrystalsParticle();
  // Opens the current mode's end-of-battle window on the result.
  static void ShowEndBattleWindow(bool win);

 protected:
  // The menu goes as a dungeon is entered (the battle button hides it itself), the battle
  // interface comes in as a battle starts and goes as a base falls;
  // the crystal particles play for every reward of crystals, the end window opens on the result.
  void OnAwake() override;

 private:
  void SelectStartingTab();
  void BindBattleButton();
  void BindPauseButton(engine::Button* button);
  // Shows or hides both pause buttons; only the one of the running mode's interface is in view.
  void ShowPauseButtons(bool shown);
  void BindPauseWindow();
  void HideMainPanels();

  engine::Subscription battleStarted_;
  engine::Subscription baseFell_;
  engine::Subscription dungeonEntered_;
  engine::Subscription crystalsGranted_;
  engine::Subscription resultReady_;
  engine::Subscription coinsParticleOnLoadEnd_;
  engine::Subscription crystalsParticleOnLoadEnd_;
};

}  // namespace game

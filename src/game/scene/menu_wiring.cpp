/*
 * Copies widget pointers from the finished menu and pop-ups into the UI manager found in the
 * active scene, so both must be built before this runs. Nothing is created here: the manager ends
 * up pointing at the same objects the builders made. A scene without a UI manager is left as it
 * was.
 */
#include "game/scene/menu_wiring.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/scene/menu_builder.h"
#include "game/scene/popup_builder.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pause_window.h"
#include "game/ui/ui_tab_panel.h"

namespace game {

namespace {

// The scene being built: its managers have not registered yet (they wake once it is complete).
UIManager* SceneUIManager() {
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
    if (auto* ui = root->GetComponentInChildren<UIManager>()) return ui;
  return nullptr;
}

}  // namespace

void WireMenu(const Menu& menu, const Popups& popups) {
  UIManager* ui = SceneUIManager();
  if (!ui) return;
  ui->mainTabsWindow = menu.mainTabs;
  ui->upgradeTabsWindow = menu.upgradeTabs;
  ui->tabDatas = menu.tabDatas;
  // The panel lists are replaced rather than appended to, so wiring twice does not double them.
  ui->tabPanels.assign(menu.tabPanels.begin(), menu.tabPanels.end());
  ui->upgradeTabPanels.assign(menu.upgradeTabPanels.begin(), menu.upgradeTabPanels.end());
  ui->battleBtn = menu.battleButton;
  ui->tabNameLabel = menu.tabNameLabel;
  ui->coinsParticle = menu.coinsParticle;
  ui->crystalsParticle = menu.crystalsParticle;
  ui->pauseWindow = popups.pause;
}

}  // namespace game

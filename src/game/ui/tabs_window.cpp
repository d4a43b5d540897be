/*
 * Keeps the buttons of one tab bar and which of them is selected. Buttons enter activeTabs_
 * through AddTab or, on an upgrade bar, through Awake; lookups by type then go through FindTab.
 * SelectTab is the path for a change of selection: it updates selectedTab and then notifies the UI
 * manager through changeTabAction, which Awake chooses by bar type.
 */
#include "game/ui/tabs_window.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/templates.h"
#include "game/services/sound_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_tab_button.h"

namespace game {

namespace {

constexpr TabType kLockableTabs[] = {TabType::MainUpgrades, TabType::MainCards, TabType::MainShop,
                                     TabType::MainDungeons};

}  // namespace

std::optional<TabType> TabsWindow::CurrentTabType() const {
  if (!selectedTab) return std::nullopt;
  return selectedTab->TabData().tabType;
}

void TabsWindow::Awake() {
  if (tabsType == TabsWindowType::Upgrade) {
    // The first tab is selected before changeTabAction is set below, so this initial selection
    // does not itself ask the UI manager to change the upgrade tab.
    SetUpUpgradeBar();
    changeTabAction = [] {
      if (UIManager* ui = UIManager::Instance()) ui->ChangeUpgradeTab();
    };
  } else {
    changeTabAction = [] {
      if (UIManager* ui = UIManager::Instance()) ui->ChangeTab();
    };
  }
}

void TabsWindow::SetUpUpgradeBar() {
  activeTabs_.clear();
  if (!tabsLayout) return;
  std::vector<UITabButton*> found;
  tabsLayout->gameObject()->GetComponentsInChildren(found);
  for (UITabButton* tab : found) activeTabs_.emplace_back(tab);
  // With fewer than two buttons none is initialised or selected, and CurrentTabType stays empty.
  if (activeTabs_.size() < 2) return;
  // Roles go by position among the found buttons: the first becomes Upgrades, the second
  // Evolution. Reordering them in the scene swaps their roles.
  activeTabs_[0]->Init(TabData(TabType::SubUpgrades, nullptr, nullptr, "Upgrades"), this);
  activeTabs_[1]->Init(TabData(TabType::SubEvolution, nullptr, nullptr, "Evolution"), this);
  SelectTab(activeTabs_[0].Get());
}

void TabsWindow::AddTab(const TabData& tabData) {
  const CoreScriptable* core = CurrentCore();
  if (!core || !tabsLayout) return;
  engine::GameObject* made = Templates::Instantiate(core->TabRef, tabsLayout.Get());
  UITabButton* tab = made ? made->GetComponent<UITabButton>() : nullptr;
  if (!tab) return;
  tab->Init(tabData, this);
  activeTabs_.emplace_back(tab);
}

bool TabsWindow::SelectTab(UITabButton* tab) {
  if (selectedTab == tab) return false;
  if (selectedTab) selectedTab->Diselect();
  // Stored before the action runs, so a callback that reads CurrentTabType gets the new tab. The
  // old one is deselected first, while selectedTab still refers to it.
  selectedTab = tab;
  if (changeTabAction) changeTabAction();
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  return true;
}

UITabButton* TabsWindow::FindTab(TabType tabType) const {
  for (const auto& tab : activeTabs_)
    if (tab && tab->TabData().tabType == tabType) return tab.Get();
  return nullptr;
}

engine::RectTransform* TabsWindow::TabButtonRect(TabType tabType) const {
  const UITabButton* tab = FindTab(tabType);
  const engine::Button* button = tab ? tab->selectBtn.Get() : nullptr;
  return button ? static_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

void TabsWindow::LockTab(TabType tabType) {
  if (UITabButton* tab = FindTab(tabType)) tab->Lock();
}

void TabsWindow::UnlockTab(TabType tabType) {
  if (UITabButton* tab = FindTab(tabType)) tab->Unlock();
}

void TabsWindow::ShowTutorialFingerOnTab(TabType tabType) {
  if (UITabButton* tab = FindTab(tabType)) tab->ShowTutorialFinger();
}

void TabsWindow::HideTutorialFingerOnTab(TabType tabType) {
  if (UITabButton* tab = FindTab(tabType)) tab->HideTutorialFinger();
}

void TabsWindow::LockAllCards() {
  for (TabType type : kLockableTabs) LockTab(type);
}

void TabsWindow::UnlockAllCards() {
  for (TabType type : kLockableTabs) UnlockTab(type);
}

bool TabsWindow::IsLocked(TabType tabType) const {
  const UITabButton* tab = FindTab(tabType);
  // The lock object's own active flag is the lock state; the bar keeps no separate record of it.
  return tab && tab->lockPart && tab->lockPart->activeSelf();
}

}  // namespace game

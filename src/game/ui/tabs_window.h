#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/ui_window.h"
#include "game/ui/tab_anim_type.h"
#include "game/ui/tab_data.h"
#include "game/ui/tabs_window_type.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UITabButton;

// One tab bar. A Main bar gets its buttons from AddTab; an Upgrade bar takes the two buttons
// placed under tabsLayout when it wakes and selects the first.
class TabsWindow : public UIWindow {
 public:
  engine::Ref<engine::Transform> tabsLayout;
  TabsWindowType tabsType = TabsWindowType::Main;
  TabAnimType tabsAnim = TabAnimType::None;
  engine::Ref<UITabButton> selectedTab;
  // Runs after every change of selection.
  std::function<void()> changeTabAction;

  // In bar order.
  const std::vector<engine::Ref<UITabButton>>& ActiveTabs() const { return activeTabs_; }
  // Empty while nothing is selected.
  std::optional<TabType> CurrentTabType() const;
  // The button that selects the tab of tabType; none while the bar has no such tab.
  engine::RectTransform* TabButtonRect(TabType tabType) const;

  // Creates a button from the configured tab template under tabsLayout and appends it.
  void AddTab(const TabData& tabData);
  // False when tab is already selected; else deselects the previous one, stores tab, runs
  // changeTabAction and plays the click sound.
  bool SelectTab(UITabButton* tab);

  // The first button of that type shows its lock; false for a type without a button.
  bool IsLocked(TabType tabType) const;
  // On the first button of that type; a type without a button is ignored.
  void LockTab(TabType tabType);
  void UnlockTab(TabType tabType);
  void ShowTutorialFingerOnTab(TabType tabType);
  void HideTutorialFingerOnTab(TabType tabType);

  // Tutorial step actions. The battle tab is never among "all".
  void LockAllCards();
  void UnlockAllCards();
  void LockUpgrades() { LockTab(TabType::MainUpgrades); }
  void LockCards() { LockTab(TabType::MainCards); }
  void LockShop() { LockTab(TabType::MainShop); }
  void LockDungeons() { LockTab(TabType::MainDungeons); }
  void UnlockUpgrades() { UnlockTab(TabType::MainUpgrades); }
  void UnlockCards() { UnlockTab(TabType::MainCards); }
  void UnlockShop() { UnlockTab(TabType::MainShop); }
  void UnlockDungeons() { UnlockTab(TabType::MainDungeons); }
  void ShowTutorialFingerUpgrades() { ShowTutorialFingerOnTab(TabType::MainUpgrades); }
  void ShowTutorialFingerCards() { ShowTutorialFingerOnTab(TabType::MainCards); }
  void ShowTutorialFingerShop() { ShowTutorialFingerOnTab(TabType::MainShop); }
  void ShowTutorialFingerDungeons() { ShowTutorialFingerOnTab(TabType::MainDungeons); }
  void HideTutorialFingerUpgrades() { HideTutorialFingerOnTab(TabType::MainUpgrades); }
  void HideTutorialFingerCards() { HideTutorialFingerOnTab(TabType::MainCards); }
  void HideTutorialFingerShop() { HideTutorialFingerOnTab(TabType::MainShop); }
  void HideTutorialFingerDungeons() { HideTutorialFingerOnTab(TabType::MainDungeons); }

 protected:
  void Awake() override;

 private:
  void SetUpUpgradeBar();
  UITabButton* FindTab(TabType tabType) const;

  std::vector<engine::Ref<UITabButton>> activeTabs_;
};

}  // namespace game

#pragma once

#include <vector>

#include "game/scene/currency_header_builder.h"
#include "game/ui/tab_data.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace game {

class QuestView;
class TabsWindow;
class UITabPanel;

// The menu screen between battles, on its own canvas above the battlefields: the header (coins,
// crystals, the open tab's title, settings), the main tab bar along the bottom, one panel per
// tab and the reward particles. The battle panel's middle is left clear, so the battlefield
// beneath shows the chosen location.
struct Menu {
  engine::Transform* root = nullptr;
  engine::Transform* header = nullptr;
  engine::Button* settingsButton = nullptr;
  CurrencyHeader currency;
  engine::Text* tabNameLabel = nullptr;

  TabsWindow* mainTabs = nullptr;
  // The main bar's tabs in bar order.
  std::vector<TabData> tabDatas;
  std::vector<UITabPanel*> tabPanels;
  TabsWindow* upgradeTabs = nullptr;
  std::vector<UITabPanel*> upgradeTabPanels;

  // The battle panel.
  engine::Button* battleButton = nullptr;
  engine::Button* switchToNextLvlBtn = nullptr;
  engine::Button* switchToPrevLvlBtn = nullptr;
  // A horizontal layout row above the battle button, for the purchase cards.
  engine::Transform* buyUnitCardsLayout = nullptr;
  engine::Text* locationTitle = nullptr;
  QuestView* questView = nullptr;

  // Empty parents inside the other panels, for their contents.
  engine::Transform* upgradesContent = nullptr;
  engine::Transform* evolutionContent = nullptr;
  engine::Transform* cardsContent = nullptr;
  engine::Transform* shopContent = nullptr;
  engine::Transform* dungeonsContent = nullptr;

  engine::ParticleSystem* coinsParticle = nullptr;
  engine::ParticleSystem* crystalsParticle = nullptr;
};

// Also registers the main bar's tab button template (CoreScriptable::TabRef "ui/tab_button").
Menu BuildMenu();

}  // namespace game

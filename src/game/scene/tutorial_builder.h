#pragma once

namespace engine {
class Button;
}

namespace game {

class QuestView;
class TabsWindow;
class TutorialManager;

// What the tutorial's steps point at, from the menu and its panels.
struct TutorialTargets {
  TabsWindow* mainTabs = nullptr;
  TabsWindow* upgradeTabs = nullptr;
  engine::Button* battleButton = nullptr;
  engine::Button* foodUpgradeButton = nullptr;
  engine::Button* evolveButton = nullptr;
  engine::Button* buyCardButton = nullptr;
  engine::Button* prevLocationButton = nullptr;
  engine::Button* nextLocationButton = nullptr;
  QuestView* questView = nullptr;
};

// The tutorial's finger and hint above the menu and the battle, and its steps, the ones the
// scene settings list, each with its action.
void BuildTutorial(TutorialManager& tutorial, const TutorialTargets& targets);

}  // namespace game

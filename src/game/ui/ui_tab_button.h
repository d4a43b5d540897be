#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "game/ui/tab_data.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TabsWindow;

// One button of a tab bar. The elements are set by the scene; any image or the title may be
// absent. The lock overlay must lie over the pressable area and take its presses: locking leaves
// the button and its press handler as they are.
class UITabButton : public engine::Behaviour {
 public:
  game::TabType tabType = game::TabType::MainBattle;
  engine::Ref<TabsWindow> parentWindow;
  // Faded by the AlphaChange animation.
  engine::Ref<engine::CanvasGroup> canvasGroupImg;
  engine::Ref<engine::Image> backgroundImg;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Button> selectBtn;
  engine::Ref<engine::GameObject> lockPart;
  engine::Ref<engine::GameObject> tutorialFinger;

  const game::TabData& TabData() const { return tabData_; }

  // Shows tabData's pictures and title and makes a press select this button in origin. Names
  // the pressable parts after the tab ("TabBattle", "TabBattleLock" …) for scripts.
  void Init(const game::TabData& tabData, TabsWindow* origin);
  // Does nothing when already selected; else selects, animates and runs the tutorial hooks.
  void Select();
  void Diselect();
  void Lock();
  void Unlock();
  void ShowTutorialFinger();
  void HideTutorialFinger();

 private:
  void NameWidgets() const;
  void Animate(bool selected);
  void MoveBackground(float anchoredY);
  void ScaleBackground(float scale);
  void FadeGroup(float alpha);
  void SwapBackground(bool selected);
  void CompleteTutorialSteps() const;

  game::TabData tabData_;
};

}  // namespace game

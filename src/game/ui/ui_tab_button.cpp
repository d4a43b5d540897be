/*
 * Takes one tab button from its data to its reaction to a press. Init copies the data, fills the
 * pictures and title and binds the press to Select. Select asks the owning bar first and goes on
 * to the animation and the tutorial only if the bar accepts. The animation style is read from the
 * bar, so the buttons of one bar share it.
 */
#include "game/ui/ui_tab_button.h"

#include <optional>
#include <string>

#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/ui/tabs_window.h"
#include "game/ui/tutorial_manager.h"

namespace game {

namespace {

constexpr float kAnimDuration = 0.1f;
// Heights of the background for the MoveUp animation: selecting raises it by 75 units, from -50 to
// 25.
constexpr float kSelectedY = 25;
constexpr float kDeselectedY = -50;
// The Scale animation shrinks the selected background to a fifth (not a 1.2 zoom).
constexpr float kSelectedScale = 0.2f;

// The tab steps of the tutorial: the step a press on a tab of type completes.
struct TutorialTabStep {
  TutorialStepType step;
  TabType type;
};
// The tab types in the rows differ, so one press matches at most one row.
constexpr TutorialTabStep kTutorialTabSteps[] = {
    {TutorialStepType::PointAtUpgradesTab, TabType::MainUpgrades},
    {TutorialStepType::PointAtEvolutionTab, TabType::SubEvolution},
    {TutorialStepType::PointAtCardsTab, TabType::MainCards},
    {TutorialStepType::PointAtDungeonsTab, TabType::MainDungeons}};

// Widget names by TabType value.
const char* const kWidgetNames[] = {"TabBattle",   "TabUpgrades",    "TabCards",       "TabShop",
                                    "TabDungeons", "TabSubUpgrades", "TabSubEvolution"};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UITabButton::Init(const game::TabData& tabData, TabsWindow* origin) {
  tabData_ = tabData;
  tabType = tabData.tabType;
  parentWindow = origin;
  // Must come after tabType is set, since the names are built from it.
  NameWidgets();
  if (backgroundImg) backgroundImg->SetSprite(tabData.background);
  if (iconImg) iconImg->SetSprite(tabData.icon);
  if (nameTxt) nameTxt->SetText(tabData.name);
  if (selectBtn) {
    // Init may run again on the same button; without this, one press would call Select twice.
    selectBtn->onClick.RemoveAllListeners();
    selectBtn->onClick.AddListener([this] { Select(); });
  }
}

void UITabButton::NameWidgets() const {
  // The enum value is the index, so kWidgetNames must keep the order of TabType and hold a name
  // for each value; a new type needs its name added there.
  const std::string name = kWidgetNames[static_cast<int>(tabType)];
  if (selectBtn) selectBtn->gameObject()->SetName(name);
  if (nameTxt) nameTxt->gameObject()->SetName(name + "Label");
  if (lockPart) lockPart->SetName(name + "Lock");
}

void UITabButton::Select() {
  // When the bar refuses, the press ends here, so pressing the open tab neither replays the
  // animation nor completes a tutorial step.
  if (!parentWindow || !parentWindow->SelectTab(this)) return;
  Animate(true);
  CompleteTutorialSteps();
}

void UITabButton::Diselect() {
  Animate(false);
}

void UITabButton::Lock() {
  SetActive(lockPart, true);
}

void UITabButton::Unlock() {
  SetActive(lockPart, false);
}

void UITabButton::ShowTutorialFinger() {
  SetActive(tutorialFinger, true);
}

void UITabButton::HideTutorialFinger() {
  SetActive(tutorialFinger, false);
}

void UITabButton::Animate(bool selected) {
  // The style lives in the bar, so a button without one stays still.
  if (!parentWindow) return;
  switch (parentWindow->tabsAnim) {
    case TabAnimType::None:
      break;
    case TabAnimType::MoveUp:
      MoveBackground(selected ? kSelectedY : kDeselectedY);
      break;
    case TabAnimType::Scale:
      ScaleBackground(selected ? kSelectedScale : 1.0f);
      break;
    case TabAnimType::AlphaChange:
      FadeGroup(selected ? 1.0f : 0.0f);
      break;
    case TabAnimType::SpriteSwap:
      SwapBackground(selected);
      break;
  }
}

// Each animation first stops the one before it on the same target, so a quick reselect ends
// where the last press asked.
void UITabButton::MoveBackground(float anchoredY) {
  // Anchored positions exist only on a RectTransform; with another kind of transform, or no
  // background, nothing moves.
  auto* rect =
      backgroundImg ? dynamic_cast<engine::RectTransform*>(backgroundImg->transform()) : nullptr;
  if (!rect) return;
  engine::TweenManager::Kill(rect);
  // The current x is passed back in so that only the height changes: a background at x 120 goes
  // from (120, -50) to (120, 25).
  engine::DOAnchorPos(rect, {rect->anchoredPosition().x, anchoredY}, kAnimDuration);
}

void UITabButton::ScaleBackground(float scale) {
  if (!backgroundImg) return;
  engine::TweenManager::Kill(backgroundImg->transform());
  engine::Tweens::Scale(backgroundImg->transform(), scale, kAnimDuration);
}

void UITabButton::FadeGroup(float alpha) {
  if (!canvasGroupImg) return;
  engine::TweenManager::Kill(canvasGroupImg.Get());
  engine::DOFade(canvasGroupImg.Get(), alpha, kAnimDuration);
}

void UITabButton::SwapBackground(bool selected) {
  const CoreScriptable* config = CurrentCore();
  // Without a background or a core config the sprite stays as it was.
  if (!backgroundImg || !config) return;
  const CoreScriptable& core = *config;
  backgroundImg->SetSprite(
      engine::SpriteCache::Load(selected ? core.TabSelectedSprite : core.TabDiselectedSprite));
}

void UITabButton::CompleteTutorialSteps() const {
  // Each test reads the tutorial as the previous one left it.
  for (const TutorialTabStep& hook : kTutorialTabSteps) {
    // Both must hold: the tutorial waits at this step, and this is the tab it belongs to. Pressing
    // the cards tab while the tutorial waits at the upgrades step completes nothing.
    if (!TutorialManager::WaitsAt(hook.step) || hook.type != tabType) continue;
    TutorialManager::CompleteStep(hook.step);
    // The dungeons tab is the tutorial's last word: the same press ends the closing step.
    if (hook.step == TutorialStepType::PointAtDungeonsTab)
      TutorialManager::CompleteStep(TutorialStepType::FinishTutorial);
  }
}

}  // namespace game

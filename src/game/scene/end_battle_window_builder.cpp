#include "game/scene/end_battle_window_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/game_modes_manager.h"
#include "game/scene/widget_factory.h"
#include "game/ui/end_battle_window.h"

namespace game {

namespace {

using namespace widgets;

// Above the battle interface and the pop-ups of the menu, below the loading screen and the ads.
constexpr int kEndBattleOrder = 450;
const glm::vec4 kDim{0, 0, 0, 0.6f};
const glm::vec4 kBanner{1.0f, 0.86f, 0.3f, 1.0f};
const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
const glm::vec4 kOutline{0.25f, 0.12f, 0.05f, 1.0f};
// Just tall enough for the title band, the amount and the buttons: no empty stretch between them.
const glm::vec2 kPanelSize{820, 500};
constexpr float kRewardY = 18;
const glm::vec2 kButtonSize{340, 120};
constexpr float kButtonSpacing = 40;
constexpr float kResultIconX = 330;
const glm::vec2 kResultIconSize{100, 100};

engine::Text* Heading(const std::string& name, engine::Transform* parent, const std::string& text,
                      int size, glm::vec2 position, glm::vec4 color) {
  engine::Text* heading = MakeText(name, parent, text, size, kTop, position, {760, 100}, color);
  heading->SetOutline(kOutline, 3);
  return heading;
}

// A row that keeps its visible buttons centred, so the collect button sits in the middle when
// the double reward is not offered.
engine::Transform* ButtonRow(const std::string& name, engine::Transform* panel) {
  engine::RectTransform* row = MakeRect(name, panel, kBottom, {0, 50}, {760, kButtonSize.y});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(kButtonSpacing);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  return row;
}

// prefix names every widget: "EndBattle" for the default mode, "DungeonEnd" for the dungeon.
EndBattleWindow* BuildWindow(engine::Transform* canvas, const std::string& prefix) {
  engine::RectTransform* root = MakeRect(prefix + "Window", canvas, kStretch, {0, 0}, {0, 0});
  // Takes every press meant for the battlefield underneath.
  MakeImage("_" + prefix + "Backdrop", root, "", kStretch, {0, 0}, {0, 0}, kDim);
  engine::Transform* panel =
      MakeImage("_" + prefix + "Panel", root, "art/ui/panel.svg", kCentre, {0, -50}, kPanelSize)
          ->transform();
  auto* window = root->gameObject()->AddComponent<EndBattleWindow>();
  // No escape button: the player leaves only by collecting.
  window->popUp = true;
  window->resultTxt = Heading(prefix + "Result", root, "", 96, {0, -150}, kBanner);
  for (const float x : {-kResultIconX, kResultIconX}) {
    engine::Image* icon =
        MakeDecoration("_" + prefix + "ResultIcon", root, "", kTop, {x, -150}, kResultIconSize);
    icon->SetPreserveAspect(true);
    window->resultIcons.emplace_back(icon);
  }
  window->labelTxt = Heading(prefix + "Title", panel, "", 56, {0, -30}, kTitle);
  window->rewardIcon =
      MakeImage("_" + prefix + "RewardIcon", panel, "", kCentre, {-150, kRewardY}, {130, 130});
  window->rewardIcon->SetRaycastTarget(false);
  window->rewardTxt = MakeText(prefix + "Reward", panel, "", 84, kCentre, {80, kRewardY},
                               {320, 130}, kBody, engine::TextAnchor::MiddleLeft);
  FitAmount(window->rewardTxt.Get());
  if (prefix == "EndBattle") {
    window->adviceTxt =
        MakeText("DefeatAdvice", panel, "", 30, kCentre, {0, -55}, {kPanelSize.x - 100, 84}, kBody);
    window->adviceTxt->SetWrap(true);
    window->adviceTxt->gameObject()->SetActive(false);
  }

  engine::Transform* row = ButtonRow("_" + prefix + "Buttons", panel);
  window->closeBtn = MakeButton(prefix + "Collect", row, "art/ui/button_green.svg", "Collect",
                                kCentre, {0, 0}, kButtonSize);
  window->guideBtn = window->closeBtn;
  window->doubleRewardBtn = MakeButton(prefix + "Double", row, "art/ui/button_orange.svg", "",
                                       kCentre, {0, 0}, kButtonSize);
  engine::Transform* doubleFace = window->doubleRewardBtn->transform();
  // The ad mark and the caption side by side, a gap between them and the button's rounded ends.
  MakeDecoration("_" + prefix + "DoubleIcon", doubleFace, "art/ui/icon_ad.svg", kCentre, {-115, 0},
                 {70, 70});
  MakeText(prefix + "DoubleLabel", doubleFace, "Collect x2", 36, kCentre, {32, 0}, {216, 100});

  root->gameObject()->SetActive(false);
  return window;
}

}  // namespace

EndBattleWindows BuildEndBattleWindows() {
  engine::Transform* canvas = MakeCanvas("EndBattleCanvas", kEndBattleOrder)->transform();
  return {BuildWindow(canvas, "EndBattle"), BuildWindow(canvas, "DungeonEnd")};
}

void WireEndBattleWindows(const EndBattleWindows& windows) {
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects()) {
    auto* modes = root->GetComponentInChildren<GameModesManager>(true);
    if (!modes) continue;
    for (GameModeMainData& mode : modes->gameModes) {
      if (mode.GameMode == GameMode::Default) mode.LevelData.EndBattleWindow = windows.defaultMode;
      if (mode.GameMode == GameMode::Zombie) mode.LevelData.EndBattleWindow = windows.zombieMode;
    }
    return;
  }
}

}  // namespace game

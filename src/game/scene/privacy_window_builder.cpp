/*
 * Builds the privacy page as a hidden window under a canvas of its own. A full-size backdrop and a
 * centred panel carry the title, the page text joined from the config's paragraphs, and a close
 * button wired to hide the window. The caller gets the window back inactive and has to show it.
 */
#include "game/scene/privacy_window_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_config.h"
#include "game/core/ui_window.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Over the settings window it opens from.
constexpr int kPrivacyOrder = 510;
const glm::vec4 kDim{0, 0, 0, 0.55f};
const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
const glm::vec2 kPanelSize{1300, 860};

// Joins the paragraphs with one blank line between them: "A" and "B" become A, an empty line, then
// B. No separator is added while the text is still empty, so the page never starts with a gap, and
// an empty list gives an empty page.
std::string PageText() {
  std::string text;
  for (const std::string& paragraph : CurrentConfig().services.links.privacyText)
    text += (text.empty() ? "" : "\n\n") + paragraph;
  return text;
}

}  // namespace

UIWindow* BuildPrivacyWindow() {
  engine::Transform* canvas = MakeCanvas("PrivacyCanvas", kPrivacyOrder)->transform();
  engine::RectTransform* root = MakeRect("PrivacyWindow", canvas, kStretch, {0, 0}, {0, 0});
  MakeImage("_PrivacyBackdrop", root, "", kStretch, {0, 0}, {0, 0}, kDim);
  engine::Transform* panel =
      MakeImage("_PrivacyPanel", root, "art/ui/panel.svg", kCentre, {0, 0}, kPanelSize)
          ->transform();
  MakeText("PrivacyTitle", panel, "Privacy", 54, kTop, {0, -22}, {1100, 90}, kTitle)
      ->SetOutline({0.25f, 0.12f, 0.05f, 1}, 3);
  engine::Text* page = MakeText("PrivacyText", panel, PageText(), 30, kCentre, {0, -10},
                                {1160, 540}, kBody, engine::TextAnchor::UpperLeft);
  page->SetWrap(true);
  auto* window = root->gameObject()->AddComponent<UIWindow>();
  window->popUp = true;
  window->escapeBtn = MakeButton("PrivacyClose", panel, "art/ui/button_orange.svg", "Close",
                                 kBottom, {0, 40}, {340, 110});
  // The listener keeps a handle instead of the raw pointer, so a click after the window is gone
  // does nothing.
  engine::Ref<UIWindow> shown = window;
  window->escapeBtn->onClick.AddListener([shown] {
    if (shown) shown->Hide(true);
  });
  root->gameObject()->SetActive(false);
  return window;
}

}  // namespace game

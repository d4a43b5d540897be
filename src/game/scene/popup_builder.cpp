/*
 * Builds the settings, rating and pause windows on one canvas above the menu, all of them hidden,
 * and returns them together with the privacy button. MakeWindow gives each window the same
 * backdrop, panel and heading, then the window's own builder adds the controls and stores them in
 * the component's fields. No press handler is attached here; the only button given a behaviour is
 * the external link, through its OpenLinkButton component.
 */
#include "game/scene/popup_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/game_config.h"
#include "game/scene/widget_factory.h"
#include "game/ui/open_link_button.h"
#include "game/ui/rate_us.h"
#include "game/ui/settings_window.h"
#include "game/ui/ui_pause_window.h"

namespace game {

namespace {

using namespace widgets;

constexpr int kPopupOrder = 500;
const glm::vec4 kDim{0, 0, 0, 0.55f};
// The menu keeps a constant of its own with this same colour, so a new title colour has to be set
// in both places.
const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
const glm::vec2 kPanelSize{800, 600};
const glm::vec2 kWideButton{340, 110};
const glm::vec2 kSwitchSize{150, 110};
// The settings need a row for the two links above the close button.
const glm::vec2 kSettingsPanelSize{800, 700};
// Placed 168 above the panel's bottom, a link reaches up to 252. In the 700-high panel the music
// handle's lower edge is at 350 - 40 - 32 = 278 and clears it; in a 600-high panel it would be at
// 228 and overlap.
const glm::vec2 kLinkSize{280, 84};
constexpr int kLinkFontSize = 32;
const glm::vec4 kTrack{0.45f, 0.33f, 0.22f, 1.0f};
const glm::vec4 kFill{0.35f, 0.75f, 0.3f, 1.0f};

// A hidden window: a dimmed backdrop that takes every press, a panel and its title.
template <typename Window>
Window* MakeWindow(engine::Transform* canvas, const std::string& name, const std::string& title,
                   engine::Transform*& panel, glm::vec2 panelSize = kPanelSize) {
  // Everything hangs from this full-size root, so switching it off hides the backdrop and panel as
  // one. The backdrop is made first so that it lies beneath the panel.
  engine::RectTransform* root = MakeRect(name, canvas, kStretch, {0, 0}, {0, 0});
  MakeImage(name + "Backdrop", root, "", kStretch, {0, 0}, {0, 0}, kDim);
  // Handed back through the reference parameter, since the return value is the window component.
  panel =
      MakeImage(name + "Panel", root, "art/ui/panel.svg", kCentre, {0, 0}, panelSize)->transform();
  engine::Text* heading =
      MakeText(name + "Title", panel, title, 54, kTop, {0, -22}, {700, 90}, kTitle);
  heading->SetOutline({0.25f, 0.12f, 0.05f, 1}, 3);
  auto* window = root->gameObject()->AddComponent<Window>();
  root->gameObject()->SetActive(false);
  return window;
}

engine::Button* MakeSwitch(engine::Transform* panel, const std::string& name,
                           const std::string& icon, glm::vec2 position, const std::string& sprite) {
  engine::Button* button = MakeButton(name, panel, sprite, "", kCentre, position, kSwitchSize);
  MakeImage(name + "Icon", button->transform(), icon, kCentre, {0, 0}, {90, 90});
  return button;
}

// The face of a link button: the blue button and its one-line label.
engine::Button* MakeLinkFace(engine::Transform* panel, const std::string& name,
                             const std::string& label, glm::vec2 position) {
  engine::Button* button =
      MakeButton(name, panel, "art/ui/button_blue.svg", "", kBottom, position, kLinkSize);
  engine::Text* text =
      MakeText(name + "Label", button->transform(), label, kLinkFontSize, kStretch, {0, 0}, {0, 0});
  text->SetWrap(false);
  return button;
}

// A button that opens a page outside the game.
void MakeLink(engine::Transform* panel, const std::string& name, const std::string& label,
              glm::vec2 position, const std::string& link) {
  MakeLinkFace(panel, name, label, position)->gameObject()->AddComponent<OpenLinkButton>()->link =
      link;
}

// A track with a fill up to the value and a round handle at it, and the percentage beside it.
// The track keeps the handle's radius clear of the panel's frame at 0 %, and the handle takes
// presses too, so its half past the track's end can still be grabbed at 100 %.
engine::Slider* MakeVolumeSlider(engine::Transform* panel, const std::string& name, float y,
                                 engine::Text*& percent) {
  // The track runs from -310 to 30. With the handle's radius of 32 it reaches -342 at 0 %, which
  // is 58 inside the panel's edge at -400, and 62 at 100 %.
  engine::Image* track = MakeImage(name, panel, "", kCentre, {-140, y}, {340, 26}, kTrack);
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  engine::Image* fill =
      MakeDecoration(name + "Fill", track->transform(), "", kStretch, {0, 0}, {0, 0}, kFill);
  // static_cast checks nothing at run time, so this relies on a widget's transform being a
  // RectTransform. The same holds for the handle.
  slider->fillRect = static_cast<engine::RectTransform*>(fill->transform());
  engine::Image* handle = MakeImage(name + "Handle", track->transform(), "art/ui/button_round.svg",
                                    kCentre, {0, 0}, {64, 64});
  slider->handleRect = static_cast<engine::RectTransform*>(handle->transform());
  // The box spans 40 to 180, so the handle enters it by 22 at 100 %. Aligning right keeps the
  // figures at the far end, short of the switch that starts at 195.
  percent = MakeText(name + "Value", panel, "100%", 34, kCentre, {110, y}, {140, 60}, kBody,
                     engine::TextAnchor::MiddleRight);
  return slider;
}

SettingsWindow* BuildSettings(engine::Transform* canvas, engine::Button*& privacy) {
  engine::Transform* panel = nullptr;
  auto* window =
      MakeWindow<SettingsWindow>(canvas, "SettingsWindow", "Settings", panel, kSettingsPanelSize);
  MakeText("SettingsEffectsLabel", panel, "Sound effects", 42, kCentre, {-110, 160}, {420, 70},
           kBody, engine::TextAnchor::MiddleLeft);
  MakeText("SettingsMusicLabel", panel, "Music", 42, kCentre, {-110, 20}, {420, 70}, kBody,
           engine::TextAnchor::MiddleLeft);
  engine::Text* percent = nullptr;
  // Both sliders report their label through the same local, so it has to be stored in the window
  // before the second call overwrites it.
  window->effectsVolumeSlider = MakeVolumeSlider(panel, "SettingsEffectsVolume", 100, percent);
  window->effectsVolumeTxt = percent;
  window->musicVolumeSlider = MakeVolumeSlider(panel, "SettingsMusicVolume", -40, percent);
  window->musicVolumeTxt = percent;
  // The off and on buttons of a pair share one position, and the on button, made later, covers the
  // other while both are active. The mainSound fields belong to the effects row and the
  // battleSound fields to the music row, which repeats the first 140 lower.
  window->mainSoundSwitch0 = MakeSwitch(panel, "SettingsEffectsOff", "art/ui/icon_sound_off.svg",
                                        {270, 130}, "art/ui/button_grey.svg");
  window->mainSoundSwitch1 = MakeSwitch(panel, "SettingsEffectsOn", "art/ui/icon_sound_on.svg",
                                        {270, 130}, "art/ui/button_green.svg");
  window->battleSoundSwitch0 = MakeSwitch(panel, "SettingsMusicOff", "art/ui/icon_music_off.svg",
                                          {270, -10}, "art/ui/button_grey.svg");
  window->battleSoundSwitch1 = MakeSwitch(panel, "SettingsMusicOn", "art/ui/icon_music_on.svg",
                                          {270, -10}, "art/ui/button_green.svg");
  const LinkSettings& links = CurrentConfig().services.links;
  // The game's own page, shown inside the game; a page elsewhere only where one is configured.
  privacy = MakeLinkFace(panel, "SettingsPrivacy", "Privacy", {-150, 168});
  if (!links.moreGames.empty())
    MakeLink(panel, "SettingsMoreGames", "More games", {150, 168}, links.moreGames);
  window->closeBtn = MakeButton("SettingsClose", panel, "art/ui/button_orange.svg", "Close",
                                kBottom, {0, 40}, kWideButton);
  // An alias of the close button, so anything acting through escapeBtn takes the same path as a
  // press on Close.
  window->escapeBtn = window->closeBtn;
  return window;
}

RateUs* BuildRateUs(engine::Transform* canvas) {
  engine::Transform* panel = nullptr;
  auto* window = MakeWindow<RateUs>(canvas, "RateUsWindow", "Enjoying the game?", panel);
  engine::Text* body =
      MakeText("RateUsMessage", panel, "If you like Epoch Lanes, a rating helps us a lot!", 38,
               kCentre, {0, 60}, {680, 180}, kBody);
  body->SetWrap(true);
  // Two 340-wide buttons centred at -180 and 180 leave 20 between them and 50 to each side of the
  // 800-wide panel.
  window->actionBtn = MakeButton("RateUsAction", panel, "art/ui/button_green.svg", "Rate it",
                                 kBottom, {-180, 50}, kWideButton);
  window->notMuchBtn = MakeButton("RateUsNotMuch", panel, "art/ui/button_grey.svg", "Not now",
                                  kBottom, {180, 50}, kWideButton);
  window->closeBtn = MakeButton("RateUsClose", panel, "art/ui/button_round.svg", "", kTopRight,
                                {30, 30}, {100, 100});
  MakeImage("RateUsCloseIcon", window->closeBtn->transform(), "art/ui/icon_close.svg", kCentre,
            {0, 0}, {64, 64});
  window->escapeBtn = window->closeBtn;
  return window;
}

UIPauseWindow* BuildPause(engine::Transform* canvas) {
  engine::Transform* panel = nullptr;
  auto* window = MakeWindow<UIPauseWindow>(canvas, "PauseWindow", "Paused", panel);
  window->backBtn = MakeButton("PauseBack", panel, "art/ui/button_green.svg", "Back to battle",
                               kCentre, {0, 40}, {460, 120});
  window->leaveBtn = MakeButton("PauseLeave", panel, "art/ui/button_red.svg", "Leave battle",
                                kCentre, {0, -120}, {460, 120});
  // Points at the back button and not at leaveBtn, so acting through escapeBtn resumes the battle
  // instead of giving it up.
  window->escapeBtn = window->backBtn;
  return window;
}

}  // namespace

Popups BuildPopups() {
  engine::Transform* canvas = MakeCanvas("PopupCanvas", kPopupOrder)->transform();
  engine::Button* privacy = nullptr;
  SettingsWindow* settings = BuildSettings(canvas, privacy);
  // A braced list is evaluated from left to right, so the pause window is made last and lies over
  // the other two on the shared canvas. BuildSettings has already run by then and set privacy.
  return {settings, BuildRateUs(canvas), BuildPause(canvas), privacy};
}

}  // namespace game

/*
 * Builds the dungeons tab and its entry pop-up, and hands both to the DungeonsManager.
 * BuildDungeonsPanel does three things: it registers BuildDungeonCard as the template for cards,
 * makes the empty row they go into, and builds the hidden entry window on its own canvas. No card
 * exists when it returns, as the template runs only when a card is asked for. ConnectDungeonsPanel
 * then passes the row and the window on. Texts that depend on the dungeon start empty here, and
 * the builders only store pointers to them in the card or the window.
 */
#include "game/scene/dungeons_panel_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/templates.h"
#include "game/progression/dungeon_card.h"
#include "game/progression/dungeon_enter_window.h"
#include "game/progression/dungeons_manager.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Above the menu, below the end-of-battle windows, the other pop-ups and the ads.
constexpr int kEnterWindowOrder = 400;

// The card frame's art is 420x520, drawn at this scale; its picture window and its text strip
// are measured from the art's centre.
constexpr float kCardScale = 0.64f;
// Every measure of the card is in art pixels times the scale, so changing kCardScale resizes
// frame, picture and strip together. The card comes to 268.8 by 332.8 units. Font sizes and the
// key's offsets are plain units and do not follow.
constexpr glm::vec2 kCardSize{420 * kCardScale, 520 * kCardScale};
constexpr glm::vec2 kPicturePos{0, 59 * kCardScale};
constexpr glm::vec2 kPictureSize{376 * kCardScale, 358 * kCardScale};
// In art pixels the strip spans -230 to -136 and the picture -120 to 238 from the centre, so 16
// pixels of frame stay visible between them.
constexpr glm::vec2 kStripPos{0, -183 * kCardScale};
constexpr glm::vec2 kStripSize{376 * kCardScale, 94 * kCardScale};
constexpr float kCardSpacing = 22;

const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kOutline{0.25f, 0.12f, 0.05f, 1.0f};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
const glm::vec4 kNoPicture{0.12f, 0.12f, 0.16f, 1.0f};
const glm::vec4 kLockShade{0.04f, 0.05f, 0.1f, 0.72f};
const glm::vec4 kDim{0, 0, 0, 0.55f};
const glm::vec2 kPanelSize{820, 640};
const glm::vec2 kButtonSize{320, 116};
const glm::vec2 kArrowSize{130, 130};

// The text starts empty and is anchored at the parent's centre, so positions passed in count from
// there and not from the top edge.
engine::Text* Title(const std::string& name, engine::Transform* parent, int fontSize,
                    glm::vec2 position, glm::vec2 size) {
  engine::Text* text = MakeText(name, parent, "", fontSize, kCentre, position, size, kTitle);
  text->SetOutline(kOutline, 3);
  return text;
}

// The frame as the button with the picture in its window, the keys in the picture's corner,
// the lock over everything, and the name on top. DungeonCard::SetIndex names the parts.
engine::GameObject* BuildDungeonCard(engine::Transform* parent) {
  // The slot is the object the template returns, and it carries the DungeonCard. Button, lock and
  // name are its children, so the row moves the whole card by moving the slot.
  engine::RectTransform* slot = MakeRect("_DungeonCardSlot", parent, kCentre, {0, 0}, kCardSize);
  auto* card = slot->gameObject()->AddComponent<DungeonCard>();
  card->actionBtn =
      MakeButton("DungeonCard", slot, "art/ui/dungeon_card.svg", "", kStretch, {0, 0}, {0, 0});
  card->bgImage = MakeDecoration("_DungeonCardPicture", card->actionBtn->transform(), "", kCentre,
                                 kPicturePos, kPictureSize, kNoPicture);
  engine::RectTransform* open =
      MakeRect("_DungeonCardOpen", card->actionBtn->transform(), kStretch, {0, 0}, {0, 0});
  // The picture is a sibling of this panel, not a child, so switching the panel off hides the key
  // icon and the count but leaves the picture.
  card->unlockedPanel = open->gameObject();
  // The picture's top left corner, moved 36 right and 30 down: x = -120.32 + 36 = -84.32 and y =
  // 37.76 + 114.56 - 30 = 122.32. The count is placed 58 to the right of the icon.
  const glm::vec2 keysCorner{-kPictureSize.x / 2 + 36, kPicturePos.y + kPictureSize.y / 2 - 30};
  MakeDecoration("_DungeonCardKeyIcon", open, "art/ui/icon_key.svg", kCentre, keysCorner, {46, 46});
  card->keysTxt = Title("DungeonCardKeys", open, 32, keysCorner + glm::vec2{58, 0}, {80, 44});

  // Made with MakeImage, not MakeDecoration, so the shade takes the presses and the card's button
  // under it gets none while the lock shows. The negative size makes it 10 units smaller than the
  // slot each way.
  engine::Image* lock =
      MakeImage("DungeonCardLock", slot, "", kStretch, {0, 0}, {-10, -10}, kLockShade);
  MakeDecoration("_DungeonCardLockIcon", lock->transform(), "art/ui/icon_lock.svg", kCentre,
                 {0, 62}, {84, 84});
  // Two lines: what opens the dungeon ("Win timeline 1 to open", "Coming soon").
  card->timelineTxt = Title("DungeonCardTimeline", lock->transform(), 28, {0, -30}, {240, 84});
  card->timelineTxt->SetWrap(true);
  card->lockedPanel = lock->gameObject();
  card->nameTxt = Title("DungeonCardTitle", slot, 30, kStripPos, kStripSize);
  return slot->gameObject();
}

// The round face is the button and the arrow a decoration on top, so a press on the arrow still
// reaches the button. The icon's object is named after the button, as in "_DungeonPrevIcon".
engine::Button* Arrow(const std::string& name, engine::Transform* panel, const std::string& icon,
                      glm::vec2 position) {
  engine::Button* button =
      MakeButton(name, panel, "art/ui/button_round.svg", "", kCentre, position, kArrowSize);
  MakeDecoration("_" + name + "Icon", button->transform(), icon, kCentre, {0, 0}, {80, 80});
  return button;
}

// An icon and its number side by side, the number left-aligned after the icon.
engine::Text* IconValue(const std::string& name, engine::Transform* panel, const std::string& icon,
                        glm::vec2 position) {
  // position is a point between the two parts, not the icon's centre. For the reward at x = -20
  // the icon is centred on -110 and ends at -68, and the number's box starts at -70, so longer
  // numbers grow to the right.
  MakeDecoration("_" + name + "Icon", panel, icon, kCentre, position - glm::vec2{90, 0}, {84, 84});
  return MakeText(name, panel, "", 60, kCentre, position + glm::vec2{50, 0}, {200, 90}, kBody,
                  engine::TextAnchor::MiddleLeft);
}

DungeonEnterWindow* BuildEnterWindow() {
  engine::Transform* canvas = MakeCanvas("DungeonEnterCanvas", kEnterWindowOrder)->transform();
  // The dimmed backdrop is the window itself: it takes every press meant for the menu.
  engine::Image* root = MakeImage("DungeonEnterWindow", canvas, "", kStretch, {0, 0}, {0, 0}, kDim);
  // The component sits on the backdrop's object and the panel hangs below it, so one SetActive on
  // that object shows or hides backdrop and panel together.
  auto* window = root->gameObject()->AddComponent<DungeonEnterWindow>();
  engine::Transform* panel = MakeDecoration("_DungeonEnterPanel", root->transform(),
                                            "art/ui/panel.svg", kCentre, {0, 0}, kPanelSize)
                                 ->transform();
  window->nameTxt = Title("DungeonEnterTitle", panel, 54, {0, 250}, {640, 90});
  window->leftSwitchBtn = Arrow("DungeonPrev", panel, "art/ui/arrow_left.svg", {-230, 120});
  window->difficultyTxt = Title("DungeonDifficulty", panel, 72, {0, 120}, {260, 110});
  window->rightSwitchBtn = Arrow("DungeonNext", panel, "art/ui/arrow_right.svg", {230, 120});
  window->rewardTxt = IconValue("DungeonReward", panel, "art/ui/icon_crystal.svg", {-20, 0});
  window->keysTxt = IconValue("DungeonKeys", panel, "art/ui/icon_key.svg", {-20, -100});

  // Both buttons need 320 + 36 + 320 = 676 of the 760 units. The layout group places them, which
  // is why they are made at position zero. With the ad button inactive, the enter button stands
  // alone in the middle.
  engine::RectTransform* row =
      MakeRect("_DungeonEnterButtons", panel, kBottom, {0, 44}, {760, kButtonSize.y});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(36);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  window->enterBtn = MakeButton("DungeonEnterButton", row, "art/ui/button_green.svg", "Enter",
                                kCentre, {0, 0}, kButtonSize);
  // The button's own caption is empty because centred text would run under the ad icon. The
  // separate label sits 40 to the right to make room for it.
  window->adsEnterBtn = MakeButton("DungeonEnterAdButton", row, "art/ui/button_orange.svg", "",
                                   kCentre, {0, 0}, kButtonSize);
  MakeDecoration("_DungeonEnterAdIcon", window->adsEnterBtn->transform(), "art/ui/icon_ad.svg",
                 kCentre, {-100, 0}, {80, 80});
  MakeText("DungeonEnterAdButtonLabel", window->adsEnterBtn->transform(), "Free entry", 40, kCentre,
           {40, 0}, {220, 100});
  window->adsEnterBtn->gameObject()->SetActive(false);
  window->noAdTxt = MakeText("DungeonNoAd", panel, "No video available right now", 32, kBottom,
                             {0, 170}, {700, 50}, kBody);
  window->noAdTxt->gameObject()->SetActive(false);

  window->closeBtn = MakeButton("DungeonEnterClose", panel, "art/ui/button_round.svg", "",
                                kTopRight, {30, 30}, {100, 100});
  MakeDecoration("_DungeonEnterCloseIcon", window->closeBtn->transform(), "art/ui/icon_close.svg",
                 kCentre, {0, 0}, {64, 64});
  // The cross doubles as the escape button, so both ways of closing go through the same button and
  // its listeners.
  window->escapeBtn = window->closeBtn;
  root->gameObject()->SetActive(false);
  return window;
}

}  // namespace

DungeonsPanel BuildDungeonsPanel(engine::Transform* parent) {
  // The key comes from the loaded configuration, so the configuration must be in place first.
  // Registration has to come before the manager makes its cards, because the template is looked up
  // by this key.
  Templates::Register(CurrentConfig().core.DungeonCardRef, BuildDungeonCard);
  engine::RectTransform* cards = MakeRect("DungeonCards", parent, kStretch, {0, 0}, {0, 0});
  auto* row = cards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(kCardSpacing);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  return {cards, BuildEnterWindow()};
}

// Only hands over pointers. The manager does not get the card template here: that goes through
// Templates.
void ConnectDungeonsPanel(DungeonsManager& manager, const DungeonsPanel& panel) {
  manager.dungeonsLayout = panel.cardsLayout;
  manager.dungeonEnterWindow = panel.enterWindow;
}

}  // namespace game

/*
 * Builds the four card windows on one canvas and returns pointers to them. Each starts from a
 * shared frame of dimmed backdrop, panel and title, hidden at once, and then gets its own
 * contents. The builders store the texts, buttons and layouts in the window component, which works
 * with them from then on. The card tile template must be registered first, because the details
 * window instantiates a tile while it is being built.
 */
#include "game/scene/card_windows_builder.h"

#include <string>

#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/render/assets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_config.h"
#include "game/core/templates.h"
#include "game/progression/bonus_card.h"
#include "game/progression/card_information_window.h"
#include "game/progression/cards_drop_chance_window.h"
#include "game/progression/get_cards_window.h"
#include "game/progression/image_availability.h"
#include "game/progression/total_boosts_window.h"
#include "game/scene/card_reveal_slot_template.h"
#include "game/scene/card_tile_template.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Above the menu, below the settings and rating pop-ups.
constexpr int kCardWindowsOrder = 400;
const glm::vec4 kDim{0, 0, 0, 0.6f};
const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kTitleOutline{0.25f, 0.12f, 0.05f, 1};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
const glm::vec2 kWideButton{340, 110};
const glm::vec2 kCloseSize{100, 100};

// The reveal: ten cards in two rows of five, each with its caption.
constexpr glm::vec2 kRevealPanelSize{1560, 1000};
constexpr glm::vec2 kRevealSpacing{12, 4};
// Centred on the panel's cream face, between the title band and the close button.
constexpr glm::vec2 kRevealStagePosition{0, -26};
const glm::vec4 kRevealStage{0.17f, 0.12f, 0.16f, 0.92f};
const glm::vec4 kSkipCover{0, 0, 0, 0.01f};
constexpr int kRevealColumns = 5;
// The details: the tile at twice its size on the left, the texts on the right.
constexpr glm::vec2 kInfoPanelSize{1100, 700};
constexpr float kInfoTileScale = 2;
// From the panel's centre, the doubled tile spans -420 to -180 and the 560 wide texts -110 to 450,
// so they stay 70 apart and inside the panel's half width of 550.
constexpr float kInfoTextX = 170;
constexpr glm::vec2 kInfoTextSize{560, 70};

// Returns the window component and, through the last parameter, the panel that the contents belong
// on. The component sits on the root, so activating or hiding its object takes the backdrop along
// with the panel.
template <typename Window>
Window* MakeWindow(engine::Transform* canvas, const std::string& name, const std::string& title,
                   glm::vec2 panelSize, engine::Transform*& panel) {
  engine::RectTransform* root = MakeRect(name, canvas, kStretch, {0, 0}, {0, 0});
  // Created before the panel, so it dims what lies behind the window without covering the window
  // itself.
  MakeImage(name + "Backdrop", root, "", kStretch, {0, 0}, {0, 0}, kDim);
  panel =
      MakeImage(name + "Panel", root, "art/ui/panel.svg", kCentre, {0, 0}, panelSize)->transform();
  MakeText(name + "Title", panel, title, 54, kTop, {0, -22}, {panelSize.x - 200, 90}, kTitle)
      ->SetOutline(kTitleOutline, 3);
  auto* window = root->gameObject()->AddComponent<Window>();
  // Hidden before the caller adds the contents, so a half-built window never shows; something must
  // activate the root to open it.
  root->gameObject()->SetActive(false);
  return window;
}

// The offset pushes the cross 30 beyond the panel's top right corner, which keeps it clear of the
// title, whose box stops 100 short of each side.
engine::Button* MakeCloseCross(const std::string& name, engine::Transform* panel) {
  engine::Button* close =
      MakeButton(name, panel, "art/ui/button_round.svg", "", kTopRight, {30, 30}, kCloseSize);
  MakeDecoration("_" + name + "Icon", close->transform(), "art/ui/icon_close.svg", kCentre, {0, 0},
                 {64, 64});
  return close;
}

// The position is the centre of the text's box, while the words start at its left edge. Boxes of
// equal width and x therefore line up on the left.
engine::Text* Body(const std::string& name, engine::Transform* panel, int fontSize,
                   glm::vec2 position, glm::vec2 size) {
  engine::Text* text = MakeText(name, panel, "", fontSize, kCentre, position, size, kBody,
                                engine::TextAnchor::MiddleLeft);
  text->SetWrap(true);
  return text;
}

GetCardsWindow* BuildReveal(engine::Transform* canvas) {
  // Registered before the window receives the template's name below. No cells are made here; the
  // window only gets the layout to put them in and the name to instantiate them by.
  RegisterCardRevealSlotTemplate();
  engine::Transform* panel = nullptr;
  auto* window =
      MakeWindow<GetCardsWindow>(canvas, "CardRevealWindow", "New cards", kRevealPanelSize, panel);
  const glm::vec2 cell = kCardRevealSlotSize;
  // Five cells and four gaps give 5 × 264 + 4 × 12 = 1368, and two rows with one gap give 2 × 308
  // + 4 = 620. Both fit the 1560 × 1000 panel.
  const glm::vec2 area{kRevealColumns * cell.x + (kRevealColumns - 1) * kRevealSpacing.x,
                       2 * cell.y + kRevealSpacing.y};
  // A dark stage under the cards, so every rarity's glow and the white captions stand out.
  MakeDecoration("_CardRevealStage", panel, "", kCentre, kRevealStagePosition,
                 area + glm::vec2(24, 12), kRevealStage);
  // Shares its centre with the stage, which is 24 wider and 12 higher, so a dark margin of 12 at
  // the sides and 6 above and below remains.
  engine::RectTransform* layout =
      MakeRect("_CardRevealTiles", panel, kCentre, kRevealStagePosition, area);
  auto* grid = layout->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing(kRevealSpacing);
  // The sixth card starts the second row. The area has room for two rows, so more than ten cards
  // would need a larger area or smaller cells.
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, kRevealColumns);
  grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  window->cardsLayout = layout;
  window->slotTemplate = kCardRevealSlotTemplate;
  // On the panel's cream face, clear of its bottom frame and of the cards above.
  window->closeBtn = MakeButton("CardRevealClose", panel, "art/ui/button_orange.svg", "Close",
                                kBottom, {0, 34}, kWideButton);
  window->escapeBtn = window->closeBtn;
  // Last, so it lies over the whole window while cards turn; all but clear, yet drawn, so it
  // counts as shown.
  window->skipBtn = MakeButton("CardRevealSkip", window->transform(), "", "", kStretch, {0, 0},
                               {0, 0}, kSkipCover);
  // Off at first, because while active it covers the Close button and would take its presses.
  window->skipBtn->gameObject()->SetActive(false);
  window->revealSound = engine::AudioClipCache::Get(engine::Assets::SoundPath("card_reveal"));
  window->revealSource = window->gameObject()->AddComponent<engine::AudioSource>();
  return window;
}

CardInformationWindow* BuildInformation(engine::Transform* canvas) {
  engine::Transform* panel = nullptr;
  auto* window =
      MakeWindow<CardInformationWindow>(canvas, "CardInfoWindow", "Card", kInfoPanelSize, panel);
  // The slot keeps the tile's natural size and is enlarged by its scale, so the tile itself needs
  // no second layout.
  engine::RectTransform* slot =
      MakeRect("_CardInfoTileSlot", panel, kCentre, {-300, -10}, kCardTileSize);
  slot->SetLocalScale(glm::vec3(kInfoTileScale, kInfoTileScale, 1));
  // One tile is made here and kept by the window. Without a template instance, or without a
  // BonusCard on it, the window's card stays unset, which is why the renaming is guarded.
  if (engine::GameObject* tile = Templates::Instantiate(CurrentConfig().core.BonusCardRef, slot)) {
    window->card = tile->GetComponent<BonusCard>();
    if (window->card) window->card->SetWidgetName("CardInfoTile");
  }
  // The four texts stack without gaps: name 205 to 135, rarity 135 to 65, description 65 to -45,
  // bonus -45 to -135. Making one taller means moving those below it.
  window->cardName = Body("CardInfoName", panel, 52, {kInfoTextX, 170}, kInfoTextSize);
  window->cardName->SetOutline(kTitleOutline, 2);
  // Replaces the brown that Body gives every text, so the name matches the window's title.
  window->cardName->SetColor(kTitle);
  window->cardRarity = Body("CardInfoRarity", panel, 38, {kInfoTextX, 100}, kInfoTextSize);
  window->cardRarity->SetOutline(kTitleOutline, 2);
  window->cardDescription =
      Body("CardInfoDescription", panel, 32, {kInfoTextX, 10}, {kInfoTextSize.x, 110});
  window->cardBonus = Body("CardInfoBonus", panel, 36, {kInfoTextX, -90}, {kInfoTextSize.x, 90});
  // Shares the texts' x, so it is centred under their column. It reaches 150 up from the panel's
  // bottom, which is -200 from the centre and clear of the bonus text.
  window->upgradeBtn = MakeButton("CardInfoUpgrade", panel, "art/ui/button_green.svg", "Upgrade",
                                  kBottom, {kInfoTextX, 40}, kWideButton);
  // Works on the button's own image, so the availability look applies to the whole button face.
  auto* availability = window->upgradeBtn->gameObject()->AddComponent<ImageAvailability>();
  availability->image = window->upgradeBtn->GetComponent<engine::Image>();
  window->upgradeBtnAvailability = availability;
  window->closeBtn = MakeCloseCross("CardInfoClose", panel);
  window->escapeBtn = window->closeBtn;
  return window;
}

CardsDropChanceWindow* BuildDropChances(engine::Transform* canvas) {
  engine::Transform* panel = nullptr;
  auto* window = MakeWindow<CardsDropChanceWindow>(canvas, "DropChancesWindow", "Drop chances",
                                                   {800, 640}, panel);
  // Holds a reference to the window's field, not a copy: the loop assigns through it, and with a
  // copy the window's own fields would stay empty.
  struct Line {
    engine::Ref<engine::Text>& text;
    const char* name;
  };
  const Line lines[] = {{window->commonChanceTxt, "DropChanceCommon"},
                        {window->rareChanceTxt, "DropChanceRare"},
                        {window->mysticalChanceTxt, "DropChanceMystical"},
                        {window->legendaryChanceTxt, "DropChanceLegendary"}};
  // The rows are centred at 110, 46, -18 and -82. The step of 64 leaves 2 between boxes 62 high,
  // and the last ends at -113, above the note that starts at -125.
  float y = 110;
  for (const Line& line : lines) {
    line.text = MakeText(line.name, panel, "", 42, kCentre, {0, y}, {560, 62});
    line.text->SetOutline(kTitleOutline, 2);
    y -= 64;
  }
  MakeText("DropChancesNote", panel, "The chance of the next card's rarity", 28, kCentre, {0, -150},
           {640, 50}, kBody);
  window->closeBtn = MakeButton("DropChancesClose", panel, "art/ui/button_orange.svg", "Close",
                                kBottom, {0, 36}, kWideButton);
  // The escape action shares the visible Close button, so both ways out run the same handler.
  window->escapeBtn = window->closeBtn;
  return window;
}

TotalBoostsWindow* BuildTotalBoosts(engine::Transform* canvas) {
  engine::Transform* panel = nullptr;
  auto* window =
      MakeWindow<TotalBoostsWindow>(canvas, "TotalBoostsWindow", "Total boosts", {800, 600}, panel);
  // The box spans 160 to -100 around the panel's centre, leaving 54 above the Close button, whose
  // top is at -154. Longer text wraps within its width.
  window->boostsTxt =
      MakeText("TotalBoostsText", panel, "", 44, kCentre, {0, 30}, {640, 260}, kBody);
  window->boostsTxt->SetWrap(true);
  window->closeBtn = MakeButton("TotalBoostsClose", panel, "art/ui/button_orange.svg", "Close",
                                kBottom, {0, 36}, kWideButton);
  window->escapeBtn = window->closeBtn;
  return window;
}

}  // namespace

CardWindows BuildCardWindows() {
  engine::Transform* canvas = MakeCanvas("CardWindowsCanvas", kCardWindowsOrder)->transform();
  // A braced list is evaluated from left to right, so the windows are created in this order and a
  // later one lies over an earlier one. The order must also match the fields of CardWindows.
  return {BuildReveal(canvas), BuildInformation(canvas), BuildDropChances(canvas),
          BuildTotalBoosts(canvas)};
}

}  // namespace game

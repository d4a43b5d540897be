/*
 * Builds the cards tab and connects it to its manager in two steps. The first registers the tile
 * template, creates the scrolling grid, the level display and the four buttons, and gathers
 * pointers to them in a CardsPanel. The second copies those pointers and the card windows into the
 * manager, writes the two prices and binds the buttons. The windows are built between the two
 * steps, as they need the template from the first and are handed over in the second. The grid is
 * created empty; the manager receives it as the parent for the tiles.
 */
#include "game/scene/cards_panel_builder.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_config.h"
#include "game/core/helper.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/card_information_window.h"
#include "game/progression/cards_drop_chance_window.h"
#include "game/progression/cards_level_progress_view.h"
#include "game/progression/get_cards_window.h"
#include "game/progression/price_availabilty.h"
#include "game/progression/total_boosts_window.h"
#include "game/scene/card_tile_template.h"
#include "game/scene/card_windows_builder.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Layout in canvas units, inside the cards panel's content area (about 1460 × 550): the grid
// takes the left 1056, eight whole tiles to a row and three rows in view, scrolling for more; the
// controls stand in a column centred at kColumnX, from the top down.
constexpr Anchor kFromTopLeft{{0, 1}, {0, 1}, {0.5f, 1}};
// The view starts 12 units in, so its right edge lies at 12 + 1056 = 1068, just short of the bar
// and the purchase buttons, which begin at 1260 - 190 = 1070. Widening one side means moving the
// other.
constexpr glm::vec2 kGridSize{1056, 550};
constexpr glm::vec2 kGridSpacing{10, 12};
// Tied to the tile width, the spacing and the side padding: 1030 + 2 × 12 = 1054 of the 1056 units
// are taken, so a ninth column or a wider gap would not fit.
constexpr int kGridColumns = 8;
// Keeps the tiles and their marks off the panel's rounded border; eight tiles and their spacing
// take 1030 of the grid's width.
constexpr float kGridSidePadding = 12;
constexpr float kGridPadding = 16;
constexpr float kColumnX = 1260;
// The column starts below the content area's rounded top border.
constexpr glm::vec2 kCaptionPosition{kColumnX - 60, -18};
constexpr glm::vec2 kCaptionSize{260, 60};
// Caption and counter share one line without a gap: the caption covers 1070 to 1330 and the
// counter 1330 to 1450, together the width of the bar below.
constexpr glm::vec2 kCounterPosition{kColumnX + 130, -18};
constexpr glm::vec2 kCounterSize{120, 60};
constexpr glm::vec2 kBarPosition{kColumnX, -88};
constexpr glm::vec2 kBarSize{380, 44};
// What the next level brings, in up to two lines under the bar.
constexpr glm::vec2 kNextPosition{kColumnX, -134};
constexpr glm::vec2 kNextSize{400, 58};
// The pivot is at the top edge, so y is where a widget starts: this button covers -196 to -304,
// the next one starts at -314, and the window buttons end at -438 - 96 = -534, inside the 550 of
// the content area.
constexpr glm::vec2 kBuyPosition{kColumnX, -196};
constexpr glm::vec2 kBuyTenPosition{kColumnX, -314};
constexpr glm::vec2 kBuySize{380, 108};
constexpr glm::vec2 kWindowButtonSize{186, 96};
// The two centres are 194 apart and each button is 186 wide, which leaves a gap of 8 and lines the
// outer edges up with the purchase buttons.
constexpr glm::vec2 kChancesPosition{kColumnX - 97, -438};
constexpr glm::vec2 kBoostsPosition{kColumnX + 97, -438};
constexpr int kCaptionFontSize = 36;
constexpr int kCounterFontSize = 56;
constexpr int kProgressFontSize = 28;
constexpr int kNextFontSize = 24;
constexpr int kBuyFontSize = 38;
// "10 cards" keeps clear of the button's rounded left end.
constexpr int kBuyCaptionFontSize = 34;
constexpr int kWindowButtonFontSize = 30;
const glm::vec4 kOutline{0.25f, 0.12f, 0.05f, 1};
const glm::vec4 kBarBack{0.08f, 0.06f, 0.1f, 0.9f};
const glm::vec4 kBarFill{0.55f, 0.35f, 0.95f, 1};

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    int fontSize, const Anchor& anchor, glm::vec2 position, glm::vec2 size) {
  engine::Text* label = MakeText(name, parent, text, fontSize, anchor, position, size);
  label->SetOutline(kOutline, 3);
  return label;
}

// Rows for the whole catalogue, so a collection beyond three rows scrolls in the viewport.
float GridHeight() {
  // Read once, while the panel is being built, so the configuration has to be in place by then.
  const int cards = static_cast<int>(CurrentConfig().core.BonusCards.size());
  // Rounds up: 24 cards give (24 + 7) / 8 = 3 rows and 25 give 4. An empty catalogue still counts
  // as one row, which keeps the spacing term below from going negative.
  const int rows = std::max(1, (cards + kGridColumns - 1) / kGridColumns);
  return static_cast<float>(rows) * kCardTileSize.y +
         static_cast<float>(rows - 1) * kGridSpacing.y + 2 * kGridPadding;
}

// Nests two rectangles: the outer one has a fixed size and scrolls and clips, the inner one is as
// tall as the whole catalogue and lays out its children. The inner one is returned, because tiles
// have to be its children to be placed and scrolled.
engine::Transform* BuildGrid(engine::Transform* root) {
  // Clear, but a raycast target: a drag that starts between the tiles still scrolls.
  engine::Image* view =
      MakeImage("_CardsGridView", root, "", kTopLeft, {12, -12}, kGridSize, glm::vec4(0.0f));
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  engine::RectTransform* grid =
      MakeRect("_CardsGrid", view->transform(), kTopLeft, {0, 0}, {kGridSize.x, GridHeight()});
  scroll->SetContent(grid);
  scroll->SetHorizontal(false);
  scroll->SetClipping(true);
  auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(kCardTileSize);
  layout->SetSpacing(kGridSpacing);
  layout->SetPadding({kGridSidePadding, kGridSidePadding, kGridPadding, kGridPadding});
  // Has to be the same count that GridHeight divides by; otherwise the content would be too short
  // for its last rows or scroll into empty space.
  layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, kGridColumns);
  layout->SetChildAlignment(engine::TextAnchor::UpperLeft);
  return grid;
}

// The view component sits on the panel's root and gets pointers to the widgets it updates. The
// level, progress and next-level texts start empty; the fixed caption is not handed to it.
CardsLevelProgressView* BuildLevelProgress(engine::Transform* root) {
  auto* view = root->gameObject()->AddComponent<CardsLevelProgressView>();
  Label("CardsLevelCaption", root, "Cards level", kCaptionFontSize, kFromTopLeft, kCaptionPosition,
        kCaptionSize);
  view->lvlCounterTxt = Label("CardsLevelLabel", root, "", kCounterFontSize, kFromTopLeft,
                              kCounterPosition, kCounterSize);
  engine::Image* bar =
      MakeDecoration("_CardsLevelBar", root, "", kFromTopLeft, kBarPosition, kBarSize, kBarBack);
  // A stretched widget's size is added to its parent's, so the fill measures 374 × 38 inside the
  // 380 × 44 bar and leaves a rim of the dark back visible.
  engine::Image* fill =
      MakeDecoration("_CardsLevelFill", bar->transform(), "", kStretch, {0, 0}, {-6, -6}, kBarFill);
  // Progress is shown by drawing a fraction of the picture, so the rectangle itself keeps its
  // size.
  fill->SetType(engine::Image::Type::Filled);
  view->lvlProgressFillImg = fill;
  view->lvlProgressTxt = Label("CardsLevelProgress", bar->transform(), "", kProgressFontSize,
                               kStretch, {0, 0}, {0, 0});
  view->lvlNextTxt =
      Label("CardsLevelNext", root, "", kNextFontSize, kFromTopLeft, kNextPosition, kNextSize);
  view->lvlNextTxt->SetWrap(true);
  return view;
}

// A green button with its caption on the left and the crystal price on the right.
engine::Button* BuildBuyButton(engine::Transform* root, const std::string& name,
                               const std::string& caption, glm::vec2 position,
                               PriceAvailabilty*& priceLabel) {
  engine::Button* button =
      MakeButton(name, root, "art/ui/button_green.svg", "", kFromTopLeft, position, kBuySize);
  engine::Transform* face = button->transform();
  // Offsets are from the button's centre, whose half width is 190: the caption box covers -169 to
  // 5, the crystal 10 to 70 and the price box 63 to 173.
  Label(name + "Caption", face, caption, kBuyCaptionFontSize, kCentre, {-82, 4}, {174, 80});
  MakeDecoration("_" + name + "Crystal", face, "art/ui/icon_crystal.svg", kCentre, {40, 2},
                 {60, 60});
  // Swaps the ending: "BuyCardButton" gives "BuyCardPrice". The last six characters are cut
  // without a look at them, so name has to end in "Button".
  const std::string priceName =
      name.substr(0, name.size() - std::string("Button").size()) + "Price";
  engine::Text* text = Label(priceName, face, "", kBuyFontSize, kCentre, {118, 4}, {110, 80});
  FitAmount(text);
  // Written straight into the caller's field, as the return value is already taken by the button.
  priceLabel = text->gameObject()->AddComponent<PriceAvailabilty>();
  priceLabel->priceTxt = text;
  return button;
}

engine::Button* BuildWindowButton(engine::Transform* root, const std::string& name,
                                  const std::string& caption, glm::vec2 position) {
  engine::Button* button = MakeButton(name, root, "art/ui/button_blue.svg", "", kFromTopLeft,
                                      position, kWindowButtonSize);
  Label(name + "Label", button->transform(), caption, kWindowButtonFontSize, kStretch, {0, 0},
        {0, 0});
  return button;
}

void ShowPrice(PriceAvailabilty* label, int price) {
  if (label && label->priceTxt) label->priceTxt->SetText(Helper::FormatNumber(price));
}

void Bind(engine::Button* button, BonusCardsManager& manager, void (BonusCardsManager::*action)()) {
  if (!button) return;
  // Clears the button's other listeners too, not just those added here, so a further listener has
  // to be added after this call.
  button->onClick.RemoveAllListeners();
  // Holds the manager through a Ref that is tested at each press, so a press with an empty
  // reference does nothing.
  button->onClick.AddListener([self = engine::Ref<BonusCardsManager>(&manager), action] {
    if (self) (self.Get()->*action)();
  });
}

}  // namespace

// The order matters to the caller as well: BuildCardWindows relies on the template registered
// here, so it has to run after this function and before ConnectCardsPanel.
CardsPanel BuildCardsPanel(engine::Transform* parent) {
  RegisterCardTileTemplate();
  CardsPanel panel;
  panel.root = MakeRect("_CardsPanel", parent, kStretch, {0, 0}, {0, 0});
  panel.cardsLayout = BuildGrid(panel.root);
  panel.levelProgress = BuildLevelProgress(panel.root);
  panel.buyCardButton =
      BuildBuyButton(panel.root, "BuyCardButton", "1 card", kBuyPosition, panel.buyCardPrice);
  panel.buyTenCardsButton = BuildBuyButton(panel.root, "BuyTenCardsButton", "10 cards",
                                           kBuyTenPosition, panel.buyTenCardsPrice);
  panel.dropChancesButton =
      BuildWindowButton(panel.root, "DropChancesButton", "Drop chances", kChancesPosition);
  panel.totalBoostsButton =
      BuildWindowButton(panel.root, "TotalBoostsButton", "Total boosts", kBoostsPosition);
  return panel;
}

// Copies pointers and creates no widgets. The level view stays with the caller: neither it nor the
// root is passed to the manager.
void ConnectCardsPanel(BonusCardsManager& manager, const CardsPanel& panel,
                       const CardWindows& windows) {
  manager.cardsLayout = panel.cardsLayout;
  manager.BuyCardPriceAvailability = panel.buyCardPrice;
  manager.BuyBunchCardsPriceAvailability = panel.buyTenCardsPrice;
  manager.buyCardBtn = panel.buyCardButton;
  manager.buyBunchCardsBtn = panel.buyTenCardsButton;
  manager.showCardsWindow = windows.reveal;
  manager.cardInformationWindow = windows.information;
  manager.dropChancesWindow = windows.dropChances;
  manager.totalBoostsWindow = windows.totalBoosts;
  // Prices are taken from the manager at this moment. If they change later, the labels keep the
  // old numbers until they are written again.
  ShowPrice(panel.buyCardPrice, manager.bonusCardPrice);
  ShowPrice(panel.buyTenCardsPrice, manager.bunchBonusCardsPrice);
  Bind(panel.buyCardButton, manager, &BonusCardsManager::BuyOneCardAction);
  Bind(panel.buyTenCardsButton, manager, &BonusCardsManager::BuyBunchCardsAction);
  Bind(panel.dropChancesButton, manager, &BonusCardsManager::ShowChancesWindow);
  Bind(panel.totalBoostsButton, manager, &BonusCardsManager::ShowTotalBoostsWindow);
}

}  // namespace game

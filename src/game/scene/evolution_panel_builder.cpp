/*
 * Builds the evolution sub-panel as three full-size panels on one root: the normal view, the one
 * for the last age and the one for a finished timeline. They lie over each other, so only the
 * first is left active and the TimelineView on the root is given all three to switch between.
 * BuildEvolutionPanel fills the EvolutionPanel struct and the view's own fields on the way.
 * ConnectEvolutionPanel then copies the parts the EvolutionManager needs. Some widgets are
 * therefore held by both the view and the manager.
 */
#include "game/scene/evolution_panel_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progression/evolution_manager.h"
#include "game/progression/timeline_view.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Layout in canvas units, inside the evolution sub-panel's content area (about 1380 × 410): the
// ages on cards left and right of the evolve button, the timeline over them.
constexpr float kCurrentAgeAnchorX = 0.18f;
constexpr float kNextAgeAnchorX = 0.82f;
constexpr glm::vec2 kAgeCardSize{380, 340};
constexpr glm::vec2 kAgeCardPosition{0, -30};
// The icon spans -125 to 75 in the card, and the name above it 102 to 162, under the card's top
// edge at 170. Resizing the card means moving both.
constexpr glm::vec2 kAgeIconPosition{0, -25};
constexpr glm::vec2 kAgeIconSize{200, 200};
// The name sits in the card's title strip.
constexpr glm::vec2 kAgeNamePosition{0, 132};
// For the last age, which has no card and so no title strip. The icon there ends at 30 - 100 = -70
// and the name's box begins at -75, just below it.
constexpr glm::vec2 kShowcaseNamePosition{0, -105};
constexpr glm::vec2 kAgeNameSize{340, 60};
constexpr glm::vec2 kCaptionSize{700, 56};
constexpr glm::vec2 kArrowPosition{0, 30};
constexpr glm::vec2 kArrowSize{120, 120};
constexpr glm::vec2 kEvolveButtonPosition{0, -110};
constexpr glm::vec2 kEvolveButtonSize{400, 120};
// Coin and price share the button's face: the coin spans -160 to -90 and the price's box -95 to
// 175, inside the button's half width of 200.
constexpr glm::vec2 kCoinPosition{-125, 0};
constexpr glm::vec2 kCoinSize{70, 70};
constexpr glm::vec2 kPricePosition{40, 0};
constexpr glm::vec2 kPriceSize{270, 80};
constexpr glm::vec2 kHintPosition{0, 20};
constexpr glm::vec2 kTravelButtonPosition{0, -40};
constexpr glm::vec2 kTravelButtonSize{600, 140};
constexpr int kCaptionFontSize = 40;
constexpr int kAgeNameFontSize = 44;
constexpr int kPriceFontSize = 48;
constexpr int kHintFontSize = 36;
constexpr int kTravelFontSize = 46;
constexpr glm::vec4 kOutline{0, 0, 0, 1};
constexpr float kOutlineWidth = 2;
// Barely there: the panels are named widgets, and a widget with no alpha reads as hidden.
constexpr glm::vec4 kPanelShade{0, 0, 0, 0.08f};

// The text comes last and may be left out, unlike in MakeText, because labels with changing
// content are made empty and filled later. Fixed captions pass it.
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, int fontSize,
                        const Anchor& anchor, glm::vec2 position, glm::vec2 size,
                        const std::string& text = "") {
  engine::Text* label = MakeText(name, parent, text, fontSize, anchor, position, size);
  label->SetOutline(kOutline, kOutlineWidth);
  return label;
}

engine::GameObject* MakePanel(const std::string& name, engine::Transform* parent) {
  return MakeImage(name, parent, "", kStretch, {0, 0}, {0, 0}, kPanelShade)->gameObject();
}

// An age on its card: the icon's parent and the name below it.
struct AgeCard {
  // An empty rectangle of the icon's size. Nothing is drawn here until an icon is put under it.
  engine::Transform* iconPoint;
  engine::Text* name;
};

// One name gives three objects: "CurrentAge" makes "_CurrentAgeCard", "_CurrentAgePoint" and
// "CurrentAgeName". Point and label are children of the card, so only the card needs the anchor
// and the others are placed from its centre.
AgeCard MakeAgeCard(const std::string& name, engine::Transform* parent, const Anchor& anchor) {
  engine::Transform* card = MakeDecoration("_" + name + "Card", parent, "art/ui/panel_small.svg",
                                           anchor, kAgeCardPosition, kAgeCardSize)
                                ->transform();
  engine::Transform* point =
      MakeRect("_" + name + "Point", card, kCentre, kAgeIconPosition, kAgeIconSize);
  engine::Text* label =
      MakeLabel(name + "Name", card, kAgeNameFontSize, kCentre, kAgeNamePosition, kAgeNameSize);
  return {point, label};
}

// Both anchor corners are the same point, so the widget keeps its own size and only its centre
// follows the parent's width. AtX(0.18f) in a parent 1380 wide lies 248.4 from the left edge, at
// half height.
Anchor AtX(float x) {
  return {{x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}};
}

// Fills only the fields of the default panel and leaves the area active, as this is the panel
// shown first.
void BuildDefaultPanel(engine::Transform* root, EvolutionPanel& panel) {
  engine::GameObject* area = MakePanel("EvolvePanel", root);
  panel.defaultPanel = area;
  engine::Transform* at = area->transform();
  panel.timelineLabel =
      MakeLabel("TimelineLabel", at, kCaptionFontSize, kTop, {0, 0}, kCaptionSize);
  const AgeCard current = MakeAgeCard("CurrentAge", at, AtX(kCurrentAgeAnchorX));
  panel.currentAgePoint = current.iconPoint;
  panel.currentAgeName = current.name;
  const AgeCard next = MakeAgeCard("NextAge", at, AtX(kNextAgeAnchorX));
  panel.nextAgePoint = next.iconPoint;
  panel.nextAgeName = next.name;
  MakeDecoration("_EvolveArrow", at, "art/ui/arrow_right.svg", kCentre, kArrowPosition, kArrowSize);
  panel.evolveButton = MakeButton("EvolveButton", at, "art/ui/button_green.svg", "", kCentre,
                                  kEvolveButtonPosition, kEvolveButtonSize);
  engine::Transform* button = panel.evolveButton->transform();
  MakeDecoration("_EvolveCoin", button, "art/ui/icon_coin.svg", kCentre, kCoinPosition, kCoinSize);
  panel.evolvePrice =
      MakeLabel("EvolvePrice", button, kPriceFontSize, kCentre, kPricePosition, kPriceSize);
}

// The current age alone, with its name, under the timeline label and over a hint.
engine::Transform* MakeAgeShowcase(const std::string& name, engine::Transform* parent) {
  // Returns just the point for the icon. The caller makes the name label itself and places it with
  // kShowcaseNamePosition.
  return MakeRect("_" + name + "Point", parent, kCentre, {0, 30}, kAgeIconSize);
}

}  // namespace

EvolutionPanel BuildEvolutionPanel(engine::Transform* parent) {
  EvolutionPanel panel;
  engine::RectTransform* root = MakeRect("_EvolutionPanel", parent, kStretch, {0, 0}, {0, 0});
  panel.root = root;
  // The view sits on the root and not on one of the panels, so it stays active whichever of them
  // is switched off.
  auto* view = root->gameObject()->AddComponent<TimelineView>();
  panel.view = view;
  BuildDefaultPanel(root, panel);

  engine::GameObject* maxAge = MakePanel("MaxAgePanel", root);
  engine::Transform* maxAt = maxAge->transform();
  // The labels and points of the two other panels go straight into the view. EvolutionPanel has no
  // fields for them, as the manager is not given them.
  view->maxAgeTimelineLabel =
      MakeLabel("MaxAgeTimelineLabel", maxAt, kCaptionFontSize, kTop, {0, 0}, kCaptionSize);
  view->maxAgeVisualPoint = MakeAgeShowcase("MaxAge", maxAt);
  view->maxAgeNameTxt = MakeLabel("MaxAgeName", maxAt, kAgeNameFontSize, kCentre,
                                  kShowcaseNamePosition, kAgeNameSize);
  MakeLabel("MaxAgeHint", maxAt, kHintFontSize, kBottom, kHintPosition, {1100, 50},
            "The last age: win every location to travel on");
  maxAge->SetActive(false);
  panel.maxAgePanel = maxAge;

  engine::GameObject* complete = MakePanel("CompleteTimelinePanel", root);
  engine::Transform* completeAt = complete->transform();
  MakeLabel("CompleteTimelineTitle", completeAt, kCaptionFontSize, kTop, {0, 0}, kCaptionSize,
            "Every location won");
  const AgeCard age = MakeAgeCard("CompleteAge", completeAt, AtX(kCurrentAgeAnchorX));
  view->ageVisualPoint = age.iconPoint;
  view->ageNameTxt = age.name;
  // At a width of 1380 the button is centred on 855.6 and spans 555.6 to 1155.6, to the right of
  // the age card, which ends at 438.4.
  panel.travelButton = MakeButton("TravelButton", completeAt, "art/ui/button_orange.svg", "",
                                  AtX(0.62f), kTravelButtonPosition, kTravelButtonSize);
  panel.travelButtonLabel = MakeLabel("TravelButtonLabel", panel.travelButton->transform(),
                                      kTravelFontSize, kStretch, {0, 0}, {-20, 0});
  complete->SetActive(false);
  panel.completeTimelinePanel = complete;

  // The view gets the same label and travel button that the struct holds. The timeline label also
  // goes to the manager, so a text set through either one shows in both.
  view->currentTimelineLabel = panel.timelineLabel;
  view->defaultPanel = panel.defaultPanel;
  view->maxAgePanel = maxAge;
  view->completeTimelinePanel = complete;
  view->resetTimelineBtn = panel.travelButton;
  return panel;
}

void ConnectEvolutionPanel(EvolutionManager& manager, const EvolutionPanel& panel) {
  manager.timelineLabelTxt = panel.timelineLabel;
  manager.currentAgeNameTxt = panel.currentAgeName;
  manager.nextAgeNameTxt = panel.nextAgeName;
  manager.currentAgePoint = panel.currentAgePoint;
  manager.nextAgePoint = panel.nextAgePoint;
  manager.evolveBtn = panel.evolveButton;
  manager.evolvePriceTxt = panel.evolvePrice;
  // The manager takes a list of travel labels, and this layout has one. The travel button itself
  // goes to the view, as resetTimelineBtn, and not to the manager.
  manager.travelBtnsTxt = {panel.travelButtonLabel};
  manager.timelineView = panel.view;
}

}  // namespace game

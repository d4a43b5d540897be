/*
 * Builds the free-crystals card and returns the ShopView attached to it. The card holds a title, a
 * crystal picture, the amount and a green button; the view receives only the button and its count
 * label, the two parts that need handling later. Everything else is fixed once built.
 */
#include "game/scene/shop_panel_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/helper.h"
#include "game/rewards/my_ads_manager.h"
#include "game/rewards/shop_view.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Anchor and pivot are both at the left middle, so x is the gap from the button's left edge. On
// the 400-wide button the ad icon covers 24 to 108 and the count 120 to 380.
constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

constexpr glm::vec2 kCardSize{520, 540};
// The title is measured from the card's top, the crystal and amount from its centre and the button
// from its bottom, so changing the card's height shifts these groups against each other.
constexpr glm::vec2 kTitlePos{0, -28};
constexpr glm::vec2 kTitleSize{460, 70};
constexpr glm::vec2 kCrystalPos{0, 56};
constexpr glm::vec2 kCrystalSize{190, 190};
constexpr glm::vec2 kAmountPos{0, -66};
constexpr glm::vec2 kAmountSize{300, 70};
constexpr glm::vec2 kButtonPos{0, 26};
constexpr glm::vec2 kButtonSize{400, 120};

const glm::vec4 kLight{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kOutline{0.17f, 0.12f, 0.13f, 1.0f};

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    int fontSize, const Anchor& anchor, glm::vec2 position, glm::vec2 size) {
  engine::Text* label = MakeText(name, parent, text, fontSize, anchor, position, size, kLight);
  label->SetOutline(kOutline, 4);
  return label;
}

}  // namespace

ShopView* BuildShopPanel(engine::Transform* shopContent) {
  engine::Image* card = MakeImage("_FreeCrystalsCard", shopContent, "art/ui/panel_small.svg",
                                  kCentre, {0, 0}, kCardSize);
  card->SetRaycastTarget(false);
  engine::Transform* area = card->transform();
  Label("FreeCrystalsTitle", area, "Free crystals", 48, kTop, kTitlePos, kTitleSize);
  engine::Image* crystal = MakeImage("_FreeCrystalsIcon", area, "art/ui/icon_crystal.svg", kCentre,
                                     kCrystalPos, kCrystalSize);
  crystal->SetRaycastTarget(false);
  // Read from the ads manager's constant, so a changed reward changes the card too.
  Label("FreeCrystalsAmount", area, Helper::FormatNumber(MyAdsManager::kFreeCrystalsReward), 56,
        kCentre, kAmountPos, kAmountSize);

  engine::Button* button = MakeButton("FreeCrystalsButton", area, "art/ui/button_green.svg", "",
                                      kBottom, kButtonPos, kButtonSize);
  engine::Image* adIcon = MakeImage("_FreeCrystalsAdIcon", button->transform(),
                                    "art/ui/icon_ad.svg", kLeft, {24, 4}, {84, 84});
  adIcon->SetRaycastTarget(false);
  // The dots stand in until the view writes a real count.
  engine::Text* count =
      Label("FreeCrystalsCount", button->transform(), "...", 50, kLeft, {120, 4}, {260, 90});

  auto* view = card->gameObject()->AddComponent<ShopView>();
  view->adsCrystalsBtn = button;
  view->adsCrystalsCount = count;
  return view;
}

}  // namespace game

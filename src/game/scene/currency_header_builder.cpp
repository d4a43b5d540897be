/*
 * Builds the coin and crystal displays side by side in the menu header. MakeDisplay creates one
 * pill with its icon and amount label, and BuildCurrencyHeader calls it twice, adds a target point
 * to the coin icon and returns the pointers. The labels show "0" until another part of the game
 * writes the amounts.
 */
#include "game/scene/currency_header_builder.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

constexpr widgets::Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
constexpr glm::vec2 kPillSize{300, 80};
constexpr float kPillSpacing = 24;
constexpr glm::vec2 kFirstPill{kPillSpacing, 8};
constexpr glm::vec2 kIconSize{88, 88};
// The icon is taller than its pill and starts 6 units left of it, ending at 82; the label begins
// at 92 and ends at 282 of the pill's 300.
constexpr glm::vec2 kIconPosition{-6, 0};
constexpr glm::vec2 kLabelPosition{92, 0};
constexpr glm::vec2 kLabelSize{190, 70};
constexpr int kLabelFontSize = 44;

struct Display {
  engine::Transform* pill;
  engine::Transform* icon;
  engine::Text* label;
};

Display MakeDisplay(const std::string& name, engine::Transform* header, const std::string& icon,
                    glm::vec2 position) {
  using namespace widgets;
  engine::Image* pill = MakeDecoration("_" + name + "Pill", header, "art/ui/currency_pill.svg",
                                       kLeft, position, kPillSize);
  engine::Image* iconImage =
      MakeDecoration("_" + name + "Icon", pill->transform(), icon, kLeft, kIconPosition, kIconSize);
  engine::Text* label =
      MakeText(name + "Label", pill->transform(), "0", kLabelFontSize, kLeft, kLabelPosition,
               kLabelSize, glm::vec4(1.0f), engine::TextAnchor::MiddleLeft);
  label->SetOutline({0, 0, 0, 1}, 2);
  FitAmount(label);
  return {pill->transform(), iconImage->transform(), label};
}

}  // namespace

CurrencyHeader BuildCurrencyHeader(engine::Transform* header) {
  const Display coins = MakeDisplay("Coins", header, "art/ui/icon_coin.svg", kFirstPill);
  // One pill and one gap further on: 24 + 300 + 24 = 348.
  const Display crystals = MakeDisplay("Crystals", header, "art/ui/icon_crystal.svg",
                                       kFirstPill + glm::vec2(kPillSize.x + kPillSpacing, 0));
  // A child of the icon with no size of its own, so the point stays at the icon's centre wherever
  // the header is laid out.
  engine::RectTransform* point =
      widgets::MakeRect("_CoinsPoint", coins.icon, widgets::kCentre, {0, 0}, {0, 0});
  // Filled by position: the coin and crystal entries share their types, so a swap would compile
  // unnoticed.
  return {coins.pill, crystals.pill, coins.label, crystals.label, point};
}

}  // namespace game

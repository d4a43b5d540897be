/*
 * Fills the shop tab with two cards of equal size: one offers crystals for an ad, the other shows
 * what crystals buy. The second card's button only switches to the cards tab and checks the tab's
 * lock when pressed. The first card carries the ShopView, which receives the ad button and its
 * count label; no click listener is added to that button here. Amounts and prices come from the
 * managers' constants, so the texts follow those when they change.
 */
#include "game/scene/shop_panel_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/helper.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/rewards/my_ads_manager.h"
#include "game/rewards/shop_view.h"
#include "game/scene/widget_factory.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_tab_button.h"

namespace game {

namespace {

using namespace widgets;

// Anchor and pivot are both the middle of the left edge, so x is the distance from the parent's
// left edge to the widget's own.
constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

// Two offers side by side: free crystals for an ad, and what crystals buy.
constexpr glm::vec2 kCardSize{520, 540};
// With cards 520 wide, centres at -300 and 300 give spans of -560 to -40 and 40 to 560, a gap of
// 80 between them.
constexpr glm::vec2 kFreeCrystalsPos{-300, 0};
constexpr glm::vec2 kCardsOfferPos{300, 0};
constexpr glm::vec2 kCardsArtPos{0, 70};
constexpr glm::vec2 kCardsArtSize{120, 160};
constexpr glm::vec2 kPricesPos{0, -58};
constexpr glm::vec2 kPricesSize{420, 90};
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

// Gives the texts placed through it the same light colour and dark outline.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    int fontSize, const Anchor& anchor, glm::vec2 position, glm::vec2 size) {
  engine::Text* label = MakeText(name, parent, text, fontSize, anchor, position, size, kLight);
  label->SetOutline(kOutline, 4);
  return label;
}

}  // namespace

// Crystals' use, one tap from the cards tab.
void BuildCardsOffer(engine::Transform* shopContent) {
  engine::Image* card = MakeDecoration("_ShopCardsCard", shopContent, "art/ui/panel_small.svg",
                                       kCentre, kCardsOfferPos, kCardSize);
  engine::Transform* area = card->transform();
  Label("ShopCardsTitle", area, "Bonus cards", 48, kTop, kTitlePos, kTitleSize);
  // The tilt sets both the shift and the turn: -12 puts a card back at x -36 turned by 12, and 12
  // puts one at x 36 turned by -12. The two mirror each other and overlap in the middle like a
  // small fan.
  for (const float tilt : {-12.0f, 12.0f}) {
    engine::Image* art = MakeDecoration("_ShopCardsArt", area, "art/ui/card_back.svg", kCentre,
                                        kCardsArtPos + glm::vec2(tilt * 3, 0), kCardsArtSize);
    art->transform()->SetLocalEulerAngles({0, 0, -tilt});
  }
  // Written once while the panel is built and not refreshed afterwards. Each price has its own
  // line, and wrapping is off so that a long number cannot add a third.
  const std::string text =
      "1 card: " + Helper::FormatNumber(BonusCardsManager::kDefaultCardPrice) +
      "\n10 cards: " + Helper::FormatNumber(BonusCardsManager::kDefaultBunchPrice);
  engine::Text* prices = Label("ShopCardsPrices", area, text, 34, kCentre, kPricesPos, kPricesSize);
  prices->SetWrap(false);
  engine::Button* button = MakeButton("ShopCardsButton", area, "art/ui/button_blue.svg",
                                      "To the cards", kBottom, kButtonPos, kButtonSize);
  // The UI manager and its tabs are looked up at the press, so the panel can be built before they
  // exist. If either is absent the press does nothing.
  button->onClick.AddListener([] {
    UIManager* ui = UIManager::Instance();
    TabsWindow* tabs = ui ? ui->mainTabsWindow.Get() : nullptr;
    if (!tabs) return;
    for (const engine::Ref<UITabButton>& tab : tabs->ActiveTabs()) {
      // A locked tab stays shut, as its own press would.
      if (!tab || tab->TabData().tabType != TabType::MainCards) continue;
      // A tab without a lock part counts as open; otherwise the lock part must be inactive.
      if (!tab->lockPart || !tab->lockPart->activeSelf()) tab->Select();
    }
  });
}

ShopView* BuildShopPanel(engine::Transform* shopContent) {
  BuildCardsOffer(shopContent);
  engine::Image* card = MakeDecoration("_FreeCrystalsCard", shopContent, "art/ui/panel_small.svg",
                                       kCentre, kFreeCrystalsPos, kCardSize);
  engine::Transform* area = card->transform();
  Label("FreeCrystalsTitle", area, "Free crystals", 48, kTop, kTitlePos, kTitleSize);
  MakeDecoration("_FreeCrystalsIcon", area, "art/ui/icon_crystal.svg", kCentre, kCrystalPos,
                 kCrystalSize);
  Label("FreeCrystalsAmount", area, Helper::FormatNumber(MyAdsManager::kFreeCrystalsReward), 56,
        kCentre, kAmountPos, kAmountSize);

  // The button has no caption of its own: the ad icon takes x 24 to 108 and the count 120 to 380
  // of its 400 units.
  engine::Button* button = MakeButton("FreeCrystalsButton", area, "art/ui/button_green.svg", "",
                                      kBottom, kButtonPos, kButtonSize);
  MakeDecoration("_FreeCrystalsAdIcon", button->transform(), "art/ui/icon_ad.svg", kLeft, {24, 4},
                 {84, 84});
  // The dots hold the place until a real count is written.
  engine::Text* count =
      Label("FreeCrystalsCount", button->transform(), "...", 50, kLeft, {120, 4}, {260, 90});

  // Added once the button and the count exist, so its fields can be filled straight away.
  auto* view = card->gameObject()->AddComponent<ShopView>();
  view->adsCrystalsBtn = button;
  view->adsCrystalsCount = count;
  return view;
}

}  // namespace game

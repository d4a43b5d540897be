/*
 * Builds the reusable card tile and registers it under the configured key. The pressable button is
 * the root, and its children are the picture, level text, progress bar and two corner marks. The
 * builder only arranges these and stores them in the card component; pictures, texts and the fill
 * amount are left for later. Children are created from back to front, so the marks lie above the
 * rest.
 */
#include "game/scene/card_tile_template.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_config.h"
#include "game/core/templates.h"
#include "game/progression/bonus_card.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Layout inside the 120 × 160 tile, which is the 240 × 320 frame at half size: the picture
// window at the top, the caption strip below it.
constexpr glm::vec2 kIconPosition{0, -10};
constexpr glm::vec2 kIconSize{96, 96};
constexpr glm::vec2 kLevelPosition{0, 36};
constexpr glm::vec2 kLevelSize{110, 24};
// Measured up from the tile's bottom, the bar takes 9 to 33 and the level text 36 to 60, leaving a
// gap of 3 between them.
constexpr glm::vec2 kBarPosition{0, 9};
constexpr glm::vec2 kBarSize{96, 24};
constexpr glm::vec2 kMarkSize{38, 38};
// The marks straddle the tile's top corners but stand out sideways by 4 only, so the upgrade arrow
// of one tile and the new star of the next keep apart across the grid's spacing.
constexpr glm::vec2 kNewMarkOffset{15, -10};
// A mark centred on a corner would stand out by half its 38, which is 19. The offsets reduce that
// to 4 sideways and 9 above the tile.
constexpr glm::vec2 kUpgradeMarkOffset{-15, -10};
constexpr int kLevelFontSize = 20;
constexpr int kCollectedFontSize = 18;
const glm::vec4 kInk{0.17f, 0.12f, 0.13f, 1};
const glm::vec4 kBarBack{0.17f, 0.12f, 0.13f, 0.85f};
const glm::vec4 kBarFill{0.3f, 0.78f, 0.36f, 1};
constexpr Anchor kTopLeftCorner{{0, 1}, {0, 1}, {0.5f, 0.5f}};
constexpr Anchor kTopRightCorner{{1, 1}, {1, 1}, {0.5f, 0.5f}};

engine::GameObject* BuildCardTile(engine::Transform* parent) {
  engine::Button* button =
      MakeButton("BonusCard", parent, "art/ui/card_common.svg", "", kCentre, {0, 0}, kCardTileSize);
  engine::Transform* tile = button->transform();
  auto* card = tile->gameObject()->AddComponent<BonusCard>();
  card->actionBtn = button;
  // The rarity picture is the button's own image, so changing it changes the whole frame; the
  // common frame is just the starting one.
  card->rarityImg = button->GetComponent<engine::Image>();
  card->iconImg = MakeDecoration("_CardIcon", tile, "", kTop, kIconPosition, kIconSize);
  // A picture that is not square is fitted inside the 96 × 96 window rather than stretched.
  card->iconImg->SetPreserveAspect(true);
  card->cardLevelTxt =
      MakeText("_CardLevel", tile, "", kLevelFontSize, kBottom, kLevelPosition, kLevelSize, kInk);

  engine::Image* bar =
      MakeDecoration("_CardBar", tile, "", kBottom, kBarPosition, kBarSize, kBarBack);
  // The fill and the count are children of the bar, so switching this one object off hides all
  // three.
  card->filledPart = bar->gameObject();
  // Stretching with a size of -4 leaves a border of 2 on each side: the fill is 92 × 20 inside the
  // 96 × 24 bar.
  engine::Image* fill =
      MakeDecoration("_CardFill", bar->transform(), "", kStretch, {0, 0}, {-4, -4}, kBarFill);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  card->filledImg = fill;
  card->cardsCollectedTxt = MakeText("_CardCollected", bar->transform(), "", kCollectedFontSize,
                                     kStretch, {0, 0}, {0, 0});
  card->cardsCollectedTxt->SetOutline(kInk, 2);

  // Both marks start hidden, so a fresh tile claims neither state until its owner switches one on.
  engine::Image* isNew = MakeDecoration("_CardNew", tile, "art/ui/icon_star.svg", kTopLeftCorner,
                                        kNewMarkOffset, kMarkSize);
  isNew->gameObject()->SetActive(false);
  card->newCardMark = isNew->gameObject();
  engine::Image* upgrade = MakeDecoration("_CardUpgrade", tile, "art/ui/tab_upgrades.svg",
                                          kTopRightCorner, kUpgradeMarkOffset, kMarkSize);
  upgrade->gameObject()->SetActive(false);
  card->upgradeAvailableMark = upgrade->gameObject();
  return tile->gameObject();
}

}  // namespace

// The key is read from the configuration at this call, and the tile's users look it up under the
// same field, so the configuration must be loaded and unchanged in between.
void RegisterCardTileTemplate() {
  Templates::Register(CurrentConfig().core.BonusCardRef, BuildCardTile);
}

}  // namespace game

/*
 * Builds the cell that shows one revealed card and registers its builder as a template. The layers
 * are stacked around one centre in drawing order: rays, glow, card back, the real tile, then a
 * flash, with the caption below. Each piece is stored in the slot component, which can then drive
 * the reveal. The tile comes from another template, so that one must be registered before a cell
 * is instantiated.
 */
#include "game/scene/card_reveal_slot_template.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_config.h"
#include "game/core/templates.h"
#include "game/progression/bonus_card.h"
#include "game/progression/card_reveal_slot.h"
#include "game/scene/card_tile_template.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Layout inside the 264 × 308 cell: the tile at the top, the caption below it.
constexpr float kTileScale = 1.3f;
// Measured from the cell's centre, the scaled tile is 208 high and spans 150 down to -58, just
// inside the cell's top at 154.
constexpr glm::vec2 kTilePosition{0, 46};
// Wider than the 264 cell on purpose of the layout: the glow spills 8 past each side and the rays
// 48, reaching under or over neighbouring cells.
constexpr glm::vec2 kGlowSize{280, 280};
constexpr glm::vec2 kRaysSize{360, 360};
// With a height of 96 the caption spans -58 to -154, from the tile's lower edge to the cell's
// bottom.
constexpr glm::vec2 kCaptionPosition{0, -106};
constexpr glm::vec2 kCaptionSize{264, 96};
constexpr int kNameFontSize = 27;
constexpr int kRarityFontSize = 22;
constexpr int kBonusFontSize = 24;
const glm::vec4 kOutline{0.25f, 0.12f, 0.05f, 1};
const glm::vec4 kBonusColour{0.62f, 1.0f, 0.58f, 1};

// Without wrapping, a long name stays on its own line instead of running into the rarity below.
// The texts ignore the pointer, so they do not catch presses.
engine::Text* Line(const std::string& name, engine::Transform* parent, int fontSize, float y,
                   glm::vec4 colour = glm::vec4(1.0f)) {
  engine::Text* text = MakeText(name, parent, "", fontSize, kTop, {0, y},
                                {kCaptionSize.x, static_cast<float>(fontSize) + 10}, colour);
  text->SetOutline(kOutline, 2);
  text->SetWrap(false);
  text->SetRaycastTarget(false);
  return text;
}

engine::GameObject* BuildRevealSlot(engine::Transform* parent) {
  engine::RectTransform* cell =
      MakeRect("CardRevealSlot", parent, kCentre, {0, 0}, kCardRevealSlotSize);
  auto* slot = cell->gameObject()->AddComponent<CardRevealSlot>();
  slot->rays =
      MakeDecoration("_CardRevealRays", cell, "art/ui/rays.svg", kCentre, kTilePosition, kRaysSize);
  slot->glow =
      MakeDecoration("_CardRevealGlow", cell, "art/ui/glow.svg", kCentre, kTilePosition, kGlowSize);
  // The back and the flash get the enlarged size, 156 × 208, directly. The holder keeps the
  // natural 120 × 160 and is scaled instead, so the tile's inner layout and fonts grow with it.
  const glm::vec2 tileSize = kCardTileSize * kTileScale;
  slot->back = MakeDecoration("_CardRevealBack", cell, "art/ui/card_back.svg", kCentre,
                              kTilePosition, tileSize);
  engine::RectTransform* holder =
      MakeRect("_CardRevealHolder", cell, kCentre, kTilePosition, kCardTileSize);
  holder->SetLocalScale(glm::vec3(kTileScale, kTileScale, 1));
  // If no tile can be instantiated, the rest of the cell is still built and the slot's tile is
  // left unassigned.
  if (engine::GameObject* tile = Templates::Instantiate(CurrentConfig().core.BonusCardRef, holder))
    slot->tile = tile->GetComponent<BonusCard>();
  // White with zero alpha: invisible at first, and placed after the tile so that it covers it when
  // shown.
  slot->flash = MakeDecoration("_CardRevealFlash", cell, "", kCentre, kTilePosition, tileSize,
                               glm::vec4(1, 1, 1, 0));
  engine::RectTransform* caption =
      MakeRect("_CardRevealCaption", cell, kCentre, kCaptionPosition, kCaptionSize);
  slot->caption = caption->gameObject()->AddComponent<engine::CanvasGroup>();
  slot->cardName = Line("_CardRevealName", caption, kNameFontSize, 0);
  slot->cardRarity = Line("_CardRevealRarity", caption, kRarityFontSize, -34);
  slot->cardBonus = Line("_CardRevealBonus", caption, kBonusFontSize, -62, kBonusColour);
  return cell->gameObject();
}

}  // namespace

void RegisterCardRevealSlotTemplate() {
  Templates::Register(kCardRevealSlotTemplate, BuildRevealSlot);
}

}  // namespace game

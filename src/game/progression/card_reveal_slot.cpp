/*
 * Turns a drawn card from its back to its face. Init fills the tile and labels and sets the
 * starting pose, so it has to come before Reveal, which starts all the tweens at once and orders
 * them by delays counted from that call. Finish jumps to the end pose instead, whether or not the
 * turn has begun. A legendary card, noted in big_ by Init, adds a tremble, a slower turn, rays and
 * a flash; Update spins the rays once Reveal or Finish has run.
 */
#include "game/progression/card_reveal_slot.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/bonus_card_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
#include "game/progression/bonus_card.h"
#include "game/progression/bonus_cards_manager.h"

namespace game {

namespace {

// A card turns over in Turn() seconds: its back swings to edge-on in the first half, the face
// swings in from edge-on in the second; the caption fades in after.
constexpr float kTurn = 0.3f;
// A legendary trembles on its back first and turns slower.
constexpr float kBigTremble = 0.45f;
constexpr float kBigTurn = 0.5f;
constexpr float kCaptionFade = 0.2f;
constexpr float kGlowAlpha = 0.85f;
constexpr float kGlowStartScale = 0.5f;
constexpr float kRaysAlpha = 0.7f;
// Degrees a second.
constexpr float kRaysTurnSpeed = 40;
constexpr float kFlashAlpha = 0.9f;
constexpr float kFlashFade = 0.5f;
// At 90 degrees about the vertical axis a flat picture shows no width, so back and face can be
// swapped unseen.
constexpr float kEdgeOn = 90;

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
  if (!image) return;
  glm::vec4 colour = image->color();
  colour.a = alpha;
  image->SetColor(colour);
}

}  // namespace

std::string CardRevealSlot::BonusText(const BonusCardData& cardData, int level) {
  // Halves away from zero, as in the card's details.
  const double percent = std::round(BonusCardsManager::CardBonus(cardData, level));
  if (cardData.BonusType == BonusType::UnitHealth) return fmt::format("+{0:.0f} % health", percent);
  if (cardData.BonusType == BonusType::UnitDamage) return fmt::format("+{0:.0f} % damage", percent);
  return "";
}

void CardRevealSlot::Init(const BonusCardData& cardData) {
  big_ = cardData.Rarity == Rarity::Legendary;
  BonusCardsManager* manager = BonusCardsManager::Instance();
  const Color c =
      manager ? CurrentCoreOrLoaded().GetRarityColor(cardData.Rarity) : Color{1, 1, 1, 1};
  const glm::vec4 rarity{c.r, c.g, c.b, c.a};
  if (tile) tile->Init(cardData);
  const BonusCardInGameData* record = manager ? manager->GetCardInGameData(cardData.Name) : nullptr;
  if (cardName) cardName->SetText(cardData.Name);
  if (cardRarity) {
    cardRarity->SetText(std::string(NameOf(cardData.Rarity)));
    cardRarity->SetColor(rarity);
  }
  // A card with no record shows its bonus at level 0.
  if (cardBonus) cardBonus->SetText(BonusText(cardData, record ? record->Level : 0));
  // The rarity's colour is set now with zero alpha, so the later fades only have to raise the
  // alpha.
  if (glow) glow->SetColor({glm::vec3(rarity), 0});
  if (rays) {
    rays->SetColor({glm::vec3(rarity), 0});
    rays->gameObject()->SetActive(big_);
  }
  SetAlpha(flash, 0);
  if (caption) caption->SetAlpha(0);
  if (back) back->gameObject()->SetActive(true);
  if (tile) {
    // Kept so that Finish can undo a punch cut off midway. Init must not run during a punch, or
    // the swollen scale would be stored.
    tileScale_ = tile->transform()->localScale();
    tile->transform()->SetLocalEulerAngles({0, kEdgeOn, 0});
  }
}

// Lasts until the caption is fully shown: 0.3 + 0.2 = 0.5 s, or 0.45 + 0.5 + 0.2 = 1.15 s for a
// legendary. A legendary's punch and flash fade run on a little past that.
float CardRevealSlot::Duration() const {
  return (big_ ? kBigTremble + kBigTurn : kTurn) + kCaptionFade;
}

void CardRevealSlot::Reveal() {
  turning_ = true;
  const float wait = big_ ? kBigTremble : 0;
  // For a legendary, wait is 0.45 and half 0.25: the back turns from 0.45 to 0.7 s, the face from
  // 0.7 to 0.95 s, then the caption fades in.
  const float half = (big_ ? kBigTurn : kTurn) / 2;
  if (back) {
    engine::Transform* t = back->transform();
    if (big_) engine::Tweens::ShakeRotation(t, glm::vec3(0, 0, 8), kBigTremble, 24);
    engine::Tweens::LocalRotate(t, {0, kEdgeOn, 0}, half)
        .SetDelay(wait)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self = engine::Ref<CardRevealSlot>(this)] {
          if (self && self->back) self->back->gameObject()->SetActive(false);
        });
  }
  if (tile) {
    engine::Transform* t = tile->transform();
    engine::Tweens::LocalRotate(t, glm::vec3(0), half)
        .SetDelay(wait + half)
        .SetEase(engine::Ease::OutQuad);
    // Waits for both halves, so the tile swells only once it faces the player.
    if (big_)
      engine::Tweens::PunchScale(t, glm::vec3(0.25f, 0.25f, 0), 0.4f, 6).SetDelay(wait + 2 * half);
  }
  if (glow) {
    glow->transform()->SetLocalScale(glm::vec3(kGlowStartScale, kGlowStartScale, 1));
    engine::Tweens::Scale(glow->transform(), 1.0f, half)
        .SetDelay(wait + half)
        .SetEase(engine::Ease::OutBack);
    engine::DOFade(glow.Get(), kGlowAlpha, half).SetDelay(wait + half);
  }
  if (big_ && rays) engine::DOFade(rays.Get(), kRaysAlpha, half).SetDelay(wait);
  if (big_ && flash) {
    SetAlpha(flash, 0);
    // The flash peaks as the face appears. The second fade is delayed by the first one's 0.05 s,
    // so the two follow each other on the same image.
    engine::DOFade(flash.Get(), kFlashAlpha, 0.05f).SetDelay(wait + half);
    engine::DOFade(flash.Get(), 0, kFlashFade).SetDelay(wait + half + 0.05f);
  }
  if (caption) engine::DOFade(caption.Get(), 1, kCaptionFade).SetDelay(wait + 2 * half);
}

// Turns and scales are tweened on the transform, fades on the graphic itself, so the glow, which
// has both, needs two kills.
void CardRevealSlot::KillTweens() {
  if (back) engine::TweenManager::Kill(back->transform());
  if (tile) engine::TweenManager::Kill(tile->transform());
  if (glow) {
    engine::TweenManager::Kill(glow->transform());
    engine::TweenManager::Kill(glow.Get());
  }
  if (rays) engine::TweenManager::Kill(rays.Get());
  if (flash) engine::TweenManager::Kill(flash.Get());
  if (caption) engine::TweenManager::Kill(caption.Get());
}

void CardRevealSlot::Finish() {
  // Comes first, as a tween still running would overwrite the end pose set below.
  KillTweens();
  // Lets the rays spin even when Reveal was never called.
  turning_ = true;
  if (back) back->gameObject()->SetActive(false);
  if (tile) {
    tile->transform()->SetLocalEulerAngles(glm::vec3(0));
    tile->transform()->SetLocalScale(tileScale_);
  }
  if (glow) glow->transform()->SetLocalScale(glm::vec3(1));
  SetAlpha(glow, kGlowAlpha);
  if (big_) SetAlpha(rays, kRaysAlpha);
  SetAlpha(flash, 0);
  if (caption) caption->SetAlpha(1);
}

void CardRevealSlot::Update() {
  if (!turning_ || !big_ || !rays) return;
  engine::Transform* t = rays->transform();
  glm::vec3 angles = t->localEulerAngles();
  // Wraps the angle below a full turn: 359.5 plus 0.8 becomes 0.3.
  angles.z = std::fmod(angles.z + kRaysTurnSpeed * engine::Time::deltaTime(), 360.0f);
  t->SetLocalEulerAngles(angles);
}

// Gives the widgets of each slot distinct names, such as CardRevealTile2 for index 2.
void CardRevealSlot::SetWidgetName(int index) {
  const std::string i = std::to_string(index);
  if (tile) tile->SetWidgetName("CardRevealTile" + i);
  if (cardName) cardName->gameObject()->SetName("CardRevealName" + i);
  if (cardRarity) cardRarity->gameObject()->SetName("CardRevealRarity" + i);
  if (cardBonus) cardBonus->gameObject()->SetName("CardRevealBonus" + i);
}

}  // namespace game

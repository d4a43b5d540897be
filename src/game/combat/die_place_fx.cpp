#include "game/combat/die_place_fx.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace game {

namespace {

constexpr float kFadeInDuration = 0.2f;
constexpr float kSettleDelay = 0.4f;
constexpr float kStayDuration = 10;
constexpr float kFadeOutDuration = 2;

}  // namespace

void DiePlaceFX::Start() {
  if (!canvasGroup) return;
  canvasGroup->SetAlpha(0);
  StartRoutine(Animate());
}

engine::Routine DiePlaceFX::Animate() {
  // The fade-in runs alongside the first wait, so the mark is whole from 0.2 s to 10.4 s.
  engine::DOFade(canvasGroup.Get(), 1, kFadeInDuration);
  co_await engine::Wait(kSettleDelay);
  co_await engine::Wait(kStayDuration);
  if (canvasGroup) engine::DOFade(canvasGroup.Get(), 0, kFadeOutDuration);
}

}  // namespace game

/*
 * Plays a hit flash as one tween sequence on the overlay.
 */
#include "game/combat/hit_flash.h"

#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace game {

namespace {

constexpr float kFlashInDuration = 0.1f;
constexpr float kFlashOutDuration = 0.3f;

}  // namespace

void PlayHitFlash(engine::CanvasGroup* overlay, float peakAlpha) {
  if (!overlay) return;
  // Appended tweens run one after the other, so the flash lasts 0.4 s and finishes at alpha 0.
  engine::Sequence::Create()
      .Append(engine::DOFade(overlay, peakAlpha, kFlashInDuration))
      .Append(engine::DOFade(overlay, 0, kFlashOutDuration))
      .SetTarget(overlay);
}

}  // namespace game

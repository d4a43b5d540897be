#pragma once

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

// The flash of a hit on a unit or a base: overlay fades in to peakAlpha in 0.1 s and back out in
// 0.3 s. Nothing without an overlay; the flash ends quietly if the overlay goes first.
void PlayHitFlash(engine::CanvasGroup* overlay, float peakAlpha);

}  // namespace game

/*
 * Writes the remaining time into a label once per whole second, and destroys its own game object
 * when closed.
 */
#include "game/services/ad_overlay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace game {

void AdOverlay::SetCountdown(engine::Text* label) {
  countdown_ = label;
  shownSeconds_ = -1;
}

void AdOverlay::SetSecondsLeft(float seconds) {
  // Rounded up, so 0.2 s left still reads 1.
  const int whole = static_cast<int>(std::ceil(seconds));
  if (whole == shownSeconds_ || !countdown_) return;
  shownSeconds_ = whole;
  countdown_->SetText(fmt::format("Reward in {} s", whole));
}

void AdOverlay::Close() {
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game

/*
 * Shows a line of text on a panel and hides it once enough unscaled time has passed.
 */
#include "game/ui/toast.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace game {

void Toast::Show(const std::string& text) {
  if (label) label->SetText(text);
  if (panel) panel->SetActive(true);
  // Restarts the count, so a repeated Show gets its full time.
  shownFor_ = 0;
}

void Toast::Update() {
  if (!panel || !panel->activeSelf()) return;
  shownFor_ += engine::Time::unscaledDeltaTime();
  if (shownFor_ >= showSeconds) panel->SetActive(false);
}

}  // namespace game

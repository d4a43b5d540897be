/*
 * Start hooks the button beside it, if there is one; link is read at each press, so it may be set
 * later.
 */
#include "game/ui/open_link_button.h"

#include "engine/platform/web_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/services/sound_manager.h"

namespace game {

void OpenLinkButton::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { OpenLink(); });
  }
}

void OpenLinkButton::OpenLink() {
  if (auto* sound = SoundManager::Instance()) sound->ClickSound();
  engine::WebLink::Open(link);
}

}  // namespace game

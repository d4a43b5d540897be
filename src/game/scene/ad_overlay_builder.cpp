/*
 * Builds the overlay on a canvas of its own: backdrop first, then the two labels, the countdown
 * and the close button, later ones drawn over earlier ones. The AdOverlay component sits on the
 * canvas root and gets the countdown text before the seconds. The close button carries the
 * caller's onClose.
 */
#include "game/scene/ad_overlay_builder.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/scene/widget_factory.h"
#include "game/services/ad_overlay.h"

namespace game {

namespace {
// Above every screen of the game.
constexpr int kOverlayOrder = 1000;
const glm::vec4 kBackdrop{0.06f, 0.07f, 0.12f, 0.96f};
const glm::vec4 kAccent{1.0f, 0.78f, 0.2f, 1.0f};
}  // namespace

AdOverlay* BuildAdOverlay(const std::string& networkName, float seconds,
                          std::function<void()> onClose) {
  using namespace widgets;
  engine::Canvas* canvas = MakeCanvas("AdOverlay", kOverlayOrder);
  engine::Transform* root = canvas->transform();
  // Marking the root is enough, since everything built below is its child and is kept with it.
  engine::GameObject::DontDestroyOnLoad(root->gameObject());
  MakeImage("AdBackdrop", root, "", kStretch, {0, 0}, {0, 0}, kBackdrop);
  MakeText("AdLabel", root, "ADVERTISEMENT", 96, kCentre, {0, 160}, {1400, 140}, kAccent);
  MakeText("AdSource", root, fmt::format("Rewarded video by {}", networkName), 44, kCentre, {0, 40},
           {1400, 80});
  auto* overlay = root->gameObject()->AddComponent<AdOverlay>();
  overlay->SetCountdown(
      MakeText("AdCountdown", root, "", 40, kCentre, {0, -60}, {1400, 70}, glm::vec4(0.8f)));
  engine::Button* close = MakeButton("AdCloseButton", root, "", "Close", kTopRight, {-40, -40},
                                     {220, 90}, glm::vec4(0.3f, 0.32f, 0.4f, 1.0f));
  // onClose is moved into the listener here and must not be used afterwards.
  close->onClick.AddListener(std::move(onClose));
  overlay->SetSecondsLeft(seconds);
  return overlay;
}

}  // namespace game

/*
 * Builds a full-screen ad view in code and runs its countdown text. Open creates the canvas, its
 * widgets and the AdOverlay component on the canvas object; the caller then feeds it the remaining
 * time and ends it with Close.
 */
#include "game/services/ad_overlay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {
// Above every screen of the game.
constexpr int kOverlayOrder = 1000;
const glm::vec4 kBackdrop{0.06f, 0.07f, 0.12f, 0.96f};
const glm::vec4 kAccent{1.0f, 0.78f, 0.2f, 1.0f};
}  // namespace

AdOverlay* AdOverlay::Open(const std::string& networkName, float seconds,
                           std::function<void()> onClose) {
  using namespace widgets;
  engine::Canvas* canvas = MakeCanvas("AdOverlay", kOverlayOrder);
  engine::Transform* root = canvas->transform();
  // Keeps the overlay alive when another scene loads while the ad is showing.
  engine::GameObject::DontDestroyOnLoad(root->gameObject());
  MakeImage("AdBackdrop", root, "", kStretch, {0, 0}, {0, 0}, kBackdrop);
  MakeText("AdLabel", root, "ADVERTISEMENT", 96, kCentre, {0, 160}, {1400, 140}, kAccent);
  MakeText("AdSource", root, fmt::format("Rewarded video by {}", networkName), 44, kCentre, {0, 40},
           {1400, 80});
  auto* overlay = root->gameObject()->AddComponent<AdOverlay>();
  overlay->countdown_ =
      MakeText("AdCountdown", root, "", 40, kCentre, {0, -60}, {1400, 70}, glm::vec4(0.8f));
  engine::Button* close = MakeButton("AdCloseButton", root, "", "Close", kTopRight, {-40, -40},
                                     {220, 90}, glm::vec4(0.3f, 0.32f, 0.4f, 1.0f));
  // The button only runs the callback and does not remove the overlay; that takes a call to Close.
  close->onClick.AddListener(std::move(onClose));
  // Must follow the assignment of countdown_, without which the call returns before writing text.
  overlay->SetSecondsLeft(seconds);
  return overlay;
}

void AdOverlay::SetSecondsLeft(float seconds) {
  // Rounds up, so 4.2 seconds reads as 5 and 0 appears only once the time is used up. The text is
  // rewritten only when this whole number changes.
  const int whole = static_cast<int>(std::ceil(seconds));
  if (whole == shownSeconds_ || !countdown_) return;
  shownSeconds_ = whole;
  countdown_->SetText(fmt::format("Reward in {} s", whole));
}

void AdOverlay::Close() {
  engine::GameObject::Destroy(gameObject());
}

}  // namespace game

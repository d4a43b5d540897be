/*
 * Builds the loading cover on a canvas of its own and returns its root and the progress label,
 * which the caller passes to the game manager.
 */
#include "game/scene/loading_screen_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {
// Far above the menu canvas, which uses order 100.
constexpr int kLoadingOrder = 900;
constexpr float kReferenceAspect = 1920.0f / 1080.0f;
const glm::vec4 kTitleColor{1.0f, 0.93f, 0.7f, 1.0f};
}  // namespace

LoadingScreen BuildLoadingScreen() {
  using namespace widgets;
  engine::Canvas* canvas = MakeCanvas("LoadingCanvas", kLoadingOrder);
  engine::Image* cover = MakeImage("LoadingScreen", canvas->transform(),
                                   "art/ui/loading_background.svg", kCentre, {0, 0}, {1920, 1080});
  // Nothing shows through the background, so the scene behind it is not drawn while it is up.
  cover->SetOpaque(true);
  auto* fitter = cover->gameObject()->AddComponent<engine::AspectRatioFitter>();
  // The cover grows until it hides its whole parent, keeping 16:9. On a 1920 x 1200 parent it
  // becomes about 2133 x 1200, cropped at the sides rather than leaving bars.
  fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
  fitter->SetAspectRatio(kReferenceAspect);
  // Logo, title and progress are children of the cover, so hiding this one transform hides them
  // too.
  engine::Transform* window = cover->transform();
  MakeImage("LoadingLogo", window, "art/ui/logo.svg", kCentre, {0, 170}, {900, 300});
  engine::Text* title = MakeText("LoadingTitle", window, "EPOCH LANES", 110, kCentre, {0, 170},
                                 {1200, 160}, kTitleColor);
  title->SetOutline({0.2f, 0.1f, 0.05f, 1.0f}, 5);
  engine::Text* progress =
      MakeText("LoadingProgress", window, "0%", 64, kCentre, {0, -160}, {600, 100});
  progress->SetOutline({0, 0, 0, 1}, 3);
  return {window, progress};
}

}  // namespace game

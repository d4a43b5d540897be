/*
 * Checks that a canvas fully covered by opaque art is skipped when drawing, and that art hidden
 * this way is correct once uncovered. The first test counts the copies made by one render pass
 * while a cover canvas sits between a lower and a higher one. The second reads pixels before and
 * after the cover is switched off. In both, a frame is stepped after the scene changes and before
 * the result is read.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/render_context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_fixture.h"

using engine::Image;
using engine::Rect;

namespace {

class CanvasTest : public UiTest {
 protected:
  static constexpr Rect kWholeCanvas{0, 0, kWidth, kHeight};

  // Draws every canvas once; returns the plain copies made.
  static int DrawnCopies() {
    engine::Window* window = engine::Window::Current();
    // A fresh context per call keeps the count to this one pass over the canvases.
    engine::RenderContext context(window->renderer(), window->size());
    engine::Canvas::RenderAll(context);
    return context.copyCount();
  }

  // Vector art, left half red and right half blue, for the drawn pixels to tell a mirrored
  // raster from a plain one.
  static std::shared_ptr<engine::Sprite> TwoToneSvg() {
    return engine::Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
        R"(<rect width="20" height="40" fill="#ff0000"/>)"
        R"(<rect x="20" width="20" height="40" fill="#0000ff"/></svg>)",
        "two-tone");
  }
};

TEST_F(CanvasTest, AnOpaqueImageOverTheWholeCanvasHidesOnlyTheCanvasesBelowIt) {
  struct Case {
    const char* name;
    // Applied to a cover that starts out opaque and canvas-sized, so each case breaks at most one
    // condition for hiding.
    std::function<void(Image& cover)> change;
    bool hides;
  };
  const Case cases[] = {
      {"opaque over everything", [](Image&) {}, true},
      {"not said to be opaque", [](Image& c) { c.SetOpaque(false); }, false},
      {"see-through colour", [](Image& c) { c.SetAlpha(0.99f); }, false},
      {"partly filled",
       [](Image& c) {
         c.SetType(Image::Type::Filled);
         c.SetFillAmount(0.9f);
       },
       false},
      {"moved off an edge",
       [](Image& c) {
         // A shift of ten units uncovers a strip along one edge, which is enough for the canvas
         // below to show.
         static_cast<engine::RectTransform*>(c.transform())->SetAnchoredPosition({10, 0});
       },
       false},
      {"in a fading group",
       [](Image& c) { c.gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f); },
       false},
      {"under a mask",
       [](Image& c) { c.transform()->parent()->gameObject()->AddComponent<engine::RectMask2D>(); },
       false},
      {"switched off", [](Image& c) { c.gameObject()->SetActive(false); }, false},
  };
  AddImage(canvas, "Below", {100, 100, 200, 200}, {1, 0, 0, 1});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    engine::GameObject* coverCanvas = MakeCanvas("Cover", 10);
    Image* cover = AddImage(coverCanvas, "Cover", kWholeCanvas, {0, 0, 1, 1});
    cover->SetOpaque(true);
    engine::GameObject* above = MakeCanvas("Above", 20);
    AddImage(above, "Above", {300, 300, 50, 50});
    test.change(*cover);
    engine::Application::StepFrames(1);
    const int coverCopies = cover->gameObject()->activeSelf() ? 1 : 0;
    // One copy for "Above", one for the cover if active, one for "Below" if not hidden. A hiding
    // cover gives 1 + 1 + 0 = 2, a see-through one 1 + 1 + 1 = 3, and a switched-off one 0 + 1 + 1
    // = 2.
    EXPECT_EQ(DrawnCopies(), coverCopies + 1 + (test.hides ? 0 : 1));
    // Both canvases must be gone before the next case, as a leftover cover or top image would
    // change its count.
    engine::GameObject::Destroy(coverCanvas);
    engine::GameObject::Destroy(above);
    engine::Application::StepFrames(1);
  }
}

TEST_F(CanvasTest, ArtHiddenUnderACoverIsReadyAndRightWayRoundWhenTheCoverGoes) {
  const auto sprite = TwoToneSvg();
  Image* plain = AddImage(canvas, "Plain", {100, 100, 200, 200});
  plain->SetSprite(sprite);
  Image* mirrored = AddImage(canvas, "Mirrored", {900, 100, 200, 200});
  mirrored->SetSprite(sprite);
  mirrored->transform()->SetLocalScale({-1, 1, 1});
  // Asked for under the cover, never drawn: the sprite goes with its raster still queued.
  Image* neverShown = AddImage(canvas, "NeverShown", {700, 100, 300, 300});
  neverShown->SetSprite(TwoToneSvg());
  engine::GameObject* coverCanvas = MakeCanvas("Cover", 10);
  Image* cover = AddImage(coverCanvas, "Cover", kWholeCanvas, {0, 1, 0, 1});
  cover->SetOpaque(true);

  Draw();
  EXPECT_EQ(PixelAt({150, 200}), 0x00FF00u);
  // Its rect spans 700…1000 and was added after the mirrored image, so it has to go before the
  // probes at 750 and 850 can see that image.
  engine::GameObject::Destroy(neverShown->gameObject());
  coverCanvas->SetActive(false);
  engine::Application::StepFrames(1);
  Draw();
  // The plain image spans 100…300 with its colours meeting at x 200, so 150 is red and 250 is
  // blue.
  EXPECT_EQ(PixelAt({150, 200}), kRed);
  EXPECT_EQ(PixelAt({250, 200}), kBlue);
  // Mirrored about its left edge: it spans 700…900, blue on the left.
  EXPECT_EQ(PixelAt({750, 200}), kBlue);
  EXPECT_EQ(PixelAt({850, 200}), kRed);
}

}  // namespace

/*
 * Draws small scenes through the UI fixture and reads pixels back to pin down where images land
 * and what covers what: turned, mirrored and squashed, nested, on sorted canvases, letterboxed,
 * and as raw quads under a group alpha. Where the picture alone cannot tell how it was drawn,
 * counters do: geometryCount() shows whether triangles were used, and textureCount() whether a new
 * turned texture was made. The expected colours follow from the geometry, so moving a rect means
 * working out its sample points again.
 */
#include "engine/render/render_context.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/ui_fixture.h"

using engine::Image;

namespace {

class RenderContextTest : public UiTest {};

// A 200×200 red|blue image centred at (500, 500), turned by the given Euler angles.
TEST_F(RenderContextTest, DrawsFromTheFullWorldMatrixProjectedOntoTheCanvas) {
  struct Case {
    const char* name;
    glm::vec3 euler;
    uint32_t left, right, corner;  // at (440, 520), (560, 520), (590, 590)
    // Only a sheared quad needs triangles; a turned one is a turned copy.
    bool viaGeometry;
  };
  // The corner point is 90 px right of and below the centre. Squashed by 60° about X, the image's
  // half height is 100·cos 60° = 50, so it ends at y = 550 and (590, 590) is black. Turned 30°
  // about Z, the point lies at 90·cos 30° + 90·sin 30° ≈ 123 along the image's own x axis, past
  // its half width of 100.
  const Case cases[] = {
      {"unturned", {0, 0, 0}, kRed, kBlue, kBlue, false},
      {"mirrored about Y", {0, 180, 0}, kBlue, kRed, kRed, false},
      {"squashed about X", {60, 0, 0}, kRed, kBlue, kBlack, false},
      {"turned about Z", {0, 0, 30}, kRed, kBlue, kBlack, false},
      {"mirrored about Y and turned about Z", {0, 180, 30}, kBlue, kRed, kBlack, false},
      {"turned about Z, then squashed about X", {60, 0, 30}, kRed, kBlue, kBlack, true},
  };
  Image* image = AddImage(canvas, "Turned", {400, 400, 200, 200});
  auto* rect = static_cast<engine::RectTransform*>(image->transform());
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({500, 500});
  image->SetSprite(TwoToneSprite(64, 0xFFFF0000, 0xFF0000FF));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rect->SetLocalEulerAngles(c.euler);
    // This context is new for each case, so its count covers the one draw below; the pixels come
    // from the full Draw() after it.
    engine::RenderContext context(engine::Window::Current()->renderer(), {kWidth, kHeight});
    image->Draw(context);
    EXPECT_EQ(context.geometryCount() > 0, c.viaGeometry);
    Draw();
    EXPECT_EQ(PixelAt({440, 520}), c.left);
    EXPECT_EQ(PixelAt({560, 520}), c.right);
    EXPECT_EQ(PixelAt({590, 590}), c.corner);
  }
}

// Held at one size, a turned sprite is a plain copy of a turned texture, made once for each
// degree it is turned to and placed where the turned copy would be.
TEST_F(RenderContextTest, ATurnedSpriteHeldStillIsACopyOfATurnedTextureMadeOncePerDegree) {
  Image* image = AddImage(canvas, "Turned", {400, 400, 200, 200});
  auto* rect = static_cast<engine::RectTransform*>(image->transform());
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({500, 500});
  image->SetSprite(TwoToneSprite(64, 0xFFFF0000, 0xFF0000FF));
  rect->SetLocalEulerAngles({0, 0, 30});
  engine::Application::StepFrames(3);
  // Counted once the first turned copy is in use, so the later checks see just what each new angle
  // adds.
  const size_t textures = engine::Sprite::textureCount();
  EXPECT_EQ(PixelAt({440, 520}), kRed);
  EXPECT_EQ(PixelAt({560, 520}), kBlue);
  EXPECT_EQ(PixelAt({590, 590}), kBlack);
  // At +30° the point (95, -40) from the centre is about (62, -82) in the image's own axes, inside
  // the blue half. Its mirror (95, 40) has x ≈ 102, just past the edge at 100, so it is black.
  EXPECT_EQ(PixelAt({595, 460}), kBlue);
  EXPECT_EQ(PixelAt({595, 540}), kBlack);
  // Turned the other way: the right edge's other end reaches out.
  rect->SetLocalEulerAngles({0, 0, -30});
  engine::Application::StepFrames(1);
  EXPECT_EQ(engine::Sprite::textureCount(), textures + 1);
  EXPECT_EQ(PixelAt({595, 460}), kBlack);
  EXPECT_EQ(PixelAt({595, 540}), kBlue);
  // -30.3° rounds to the same whole degree as -30°, so the texture is reused.
  rect->SetLocalEulerAngles({0, 0, -30.3f});
  engine::Application::StepFrames(1);
  EXPECT_EQ(engine::Sprite::textureCount(), textures + 1);
  // The mirrored image needs a texture of its own even at a degree already made, and its colours
  // change sides.
  rect->SetLocalEulerAngles({0, 180, -30});
  engine::Application::StepFrames(1);
  EXPECT_EQ(engine::Sprite::textureCount(), textures + 2);
  EXPECT_EQ(PixelAt({440, 520}), kBlue);
  EXPECT_EQ(PixelAt({560, 520}), kRed);
}

TEST_F(RenderContextTest, ChildDrawsOverItsParentAndLaterSiblingsOverEarlierOnes) {
  Image* parent = AddImage(canvas, "Parent", {100, 100, 300, 300}, {1, 0, 0, 1});
  AddImage(parent->gameObject(), "Child", {0, 0, 100, 100}, {0, 0, 1, 1});
  // The child's rect is relative to its parent, so it covers 100 to 200 on both axes, and this
  // sibling overlaps its lower right quarter. At (170, 170) all three images lie on top of each
  // other.
  AddImage(canvas, "Sibling", {150, 150, 50, 50}, {1, 1, 1, 1});
  Draw();
  EXPECT_EQ(PixelAt({300, 300}), kRed);
  EXPECT_EQ(PixelAt({120, 120}), kBlue);
  EXPECT_EQ(PixelAt({170, 170}), kWhite);
}

TEST_F(RenderContextTest, HigherSortingOrderCanvasDrawsOnTopWhateverTheEnableOrder) {
  // Made before the bottom canvas, so drawing in the order of making would leave red over blue.
  engine::GameObject* top = MakeCanvas("Top", 5);
  engine::GameObject* bottom = MakeCanvas("Bottom", -1);
  AddImage(top, "Over", {100, 100, 100, 100}, {0, 0, 1, 1});
  AddImage(bottom, "Under", {100, 100, 100, 100}, {1, 0, 0, 1});
  AddImage(canvas, "Middle", {100, 100, 100, 100}, {1, 1, 1, 1});
  Draw();
  EXPECT_EQ(PixelAt({150, 150}), kBlue);
}

TEST_F(RenderContextTest, CanvasIsLetterboxedIntoTheWindow) {
  engine::Window::Close();
  OpenWindow(1000, 1000);
  AddImage(canvas, "Full", {0, 0, 1920, 1080});
  Draw();
  // Scale 1000/1920; the canvas is 562.5 px tall, centred.
  auto screenPixel = [](int x, int y) {
    // Reads raw window pixels, since the bars lie outside the canvas that PixelAt's coordinates
    // refer to.
    SDL_Rect one{x, y, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(engine::Window::Current()->renderer(), &one, SDL_PIXELFORMAT_ARGB8888,
                         &pixel, 4);
    return pixel & 0xFFFFFFu;
  };
  // The bars are (1000 - 562.5) / 2 = 218.75 px high, so the canvas runs from y = 218.75 to
  // 781.25: 200 and 790 fall in the bars, 230 just inside.
  EXPECT_EQ(screenPixel(500, 200), kBlack);
  EXPECT_EQ(screenPixel(500, 500), kWhite);
  EXPECT_EQ(screenPixel(999, 230), kWhite);
  EXPECT_EQ(screenPixel(500, 790), kBlack);
}

TEST_F(RenderContextTest, QuadBatchesDrawInCanvasSpaceUnderTheGroupAlpha) {
  engine::RenderContext context(engine::Window::Current()->renderer(), {kWidth, kHeight});
  const glm::vec4 white(1);
  // Four corners in a row make one quad. The two quads leave x from 200 to 300 empty, and the last
  // check reads that gap to show they are not joined.
  const engine::Vertex quads[] = {
      {{100, 100}, {0, 0}, white}, {{200, 100}, {1, 0}, white}, {{200, 200}, {1, 1}, white},
      {{100, 200}, {0, 1}, white}, {{300, 100}, {0, 0}, white}, {{400, 100}, {1, 0}, white},
      {{400, 200}, {1, 1}, white}, {{300, 200}, {0, 1}, white},
  };
  SDL_SetRenderDrawColor(context.renderer(), 0, 0, 0, 255);
  SDL_RenderClear(context.renderer());
  context.PushGroupAlpha(0.5f);
  context.DrawQuads(nullptr, quads);
  context.PopGroupAlpha();
  SDL_RenderPresent(context.renderer());
  // White at half alpha over black is 127.5, so either rounding is accepted.
  EXPECT_NEAR(static_cast<int>(PixelAt({150, 150}) & 0xFF), 0x80, 1);
  EXPECT_NEAR(static_cast<int>(PixelAt({350, 150}) & 0xFF), 0x80, 1);
  EXPECT_EQ(PixelAt({250, 150}), kBlack);
}

}  // namespace

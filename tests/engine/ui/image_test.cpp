/*
 * Checks what an image draws for its fill, aspect, transform and flash settings by reading pixels
 * back from the canvas. Tests build an image from a generated two-tone sprite, draw, and probe
 * points on either side of the expected edge. Canvas y grows upwards, so "bottom" means the
 * smaller y. The black background stands for "nothing drawn", which is why the pictures use other
 * colours.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"

using engine::Image;
using engine::Rect;

namespace {

class ImageTest : public UiTest {
 protected:
  // The fraction of the columns (or rows) of a 200×200 image at (100, 100) that are drawn,
  // sampled across its left half.
  static float CoveredFraction(bool horizontal) {
    int covered = 0;
    for (int i = 0; i < 200; ++i) {
      // The half-pixel offset samples pixel centres from 100.5 to 299.5. The row scan stays at x
      // 150, so a half fill from the left still counts as full height.
      const glm::vec2 at = horizontal ? glm::vec2(100.5f + i, 200) : glm::vec2(150, 100.5f + i);
      if (PixelAt(at) != kBlack) ++covered;
    }
    return covered / 200.0f;
  }
};

TEST_F(ImageTest, FilledImageCoversTheFilledPartOfItsRect) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    bool withSprite;
    // Probes inside the rect (canvas) that must be drawn / left black.
    glm::vec2 drawn, empty;
  };
  using M = Image::FillMethod;
  // The rect spans 100…300 both ways. A quarter from the right covers x 250…300, so 280 is drawn
  // and 220 is not; three radial quarters leave just the bottom-right quadrant empty.
  const Case cases[] = {
      {"horizontal from the left",
       M::Horizontal,
       Image::kOriginLeft,
       0.5f,
       true,
       {150, 200},
       {250, 200}},
      {"horizontal from the right",
       M::Horizontal,
       Image::kOriginRight,
       0.25f,
       true,
       {280, 200},
       {220, 200}},
      {"vertical from the bottom",
       M::Vertical,
       Image::kOriginBottom,
       0.5f,
       false,
       {200, 150},
       {200, 250}},
      {"vertical from the top", M::Vertical, Image::kOriginTop, 0.5f, true, {200, 250}, {200, 150}},
      // Clockwise from the bottom: the first quarter is the bottom-left quadrant.
      {"radial quarter", M::Radial360, 0, 0.25f, true, {140, 140}, {260, 140}},
      {"radial three quarters", M::Radial360, 0, 0.75f, false, {260, 260}, {260, 140}},
  };
  // One image serves the whole table, so each case sets sprite, method, origin and amount again
  // and nothing carries over.
  Image* image = AddImage(canvas, "Fill", {100, 100, 200, 200});
  image->SetType(Image::Type::Filled);
  const auto sprite = TwoToneSprite(64, 0xFFFFFFFF, 0xFFFFFFFF);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetSprite(c.withSprite ? sprite : nullptr);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    Draw();
    EXPECT_EQ(PixelAt(c.drawn), kWhite);
    EXPECT_EQ(PixelAt(c.empty), kBlack);
  }
}

TEST_F(ImageTest, HorizontalFillAtHalfCoversExactlyHalfItsPixels) {
  Image* image = AddImage(canvas, "Fill", {100, 100, 200, 200});
  image->SetSprite(TwoToneSprite(64, 0xFFFFFFFF, 0xFFFFFFFF));
  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0.5f);
  Draw();
  EXPECT_FLOAT_EQ(CoveredFraction(true), 0.5f);
  EXPECT_FLOAT_EQ(CoveredFraction(false), 1.0f);
}

TEST_F(ImageTest, PreserveAspectShrinksTowardsThePivot) {
  Image* image = AddImage(canvas, "Wide", {100, 100, 200, 100});
  image->SetSprite(TwoToneSprite(64, 0xFFFFFFFF, 0xFFFFFFFF));
  // The 64×64 sprite is limited by the rect's height of 100, which leaves x 200…300 empty.
  image->SetPreserveAspect(true);
  Draw();
  // A square sprite in a 200×100 rect with pivot (0, 0): 100×100 at the left.
  EXPECT_EQ(PixelAt({150, 150}), kWhite);
  EXPECT_EQ(PixelAt({250, 150}), kBlack);
}

TEST_F(ImageTest, OnAPlainTransformShowsTheSpriteAtItsScaledNaturalSize) {
  engine::GameObject* unit = engine::GameObject::Create("Unit", canvas->transform());
  unit->transform()->SetLocalPosition({500, 500, 0});
  // Natural size 64 times scale 2 gives 128, so the picture spans 436…564; the colour probes lie
  // four units inside its edges and the black one six units outside.
  unit->transform()->SetLocalScale({2, 2, 1});
  unit->AddComponent<Image>()->SetSprite(TwoToneSprite(64, 0xFFFF0000, 0xFF0000FF));
  Draw();
  // 128×128 around (500, 500): red on the left, blue on the right.
  EXPECT_EQ(PixelAt({440, 560}), kRed);
  EXPECT_EQ(PixelAt({560, 440}), kBlue);
  EXPECT_EQ(PixelAt({570, 500}), kBlack);
}

TEST_F(ImageTest, FlashDrawsThePictureAgainAsOpaqueAsItsGroup) {
  // A white picture left, nothing right: the flash must follow the picture's own pixels.
  Image* image = AddImage(canvas, "Body", {100, 100, 200, 200});
  image->SetSprite(TwoToneSprite(64, 0xFFFFFFFF, 0x00000000));
  // The flash object has no size and draws nothing itself; its group's alpha sets how strongly the
  // image is redrawn in the flash colour.
  auto* flash =
      Place(canvas, "Flash", {0, 0, 0, 0})->gameObject()->AddComponent<engine::CanvasGroup>();
  image->SetFlash(flash, {1, 0, 0, 1});
  struct Case {
    float strength;
    uint32_t drawn;
  };
  // At half strength red mixes evenly with the white picture: red stays 255, while green and blue
  // fall to 127.5, about 0x80.
  for (const Case& c : {Case{0, kWhite}, Case{1, kRed}, Case{0.5f, 0xFF8080}}) {
    SCOPED_TRACE(c.strength);
    flash->SetAlpha(c.strength);
    Draw();
    const uint32_t pixel = PixelAt({150, 200});
    // Compared channel by channel, as a rounding difference of one is allowed in each.
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xFF),
                  static_cast<int>((c.drawn >> shift) & 0xFF), 1);
    // The sprite is transparent here, so even a full-strength flash must leave the background
    // black.
    EXPECT_EQ(PixelAt({250, 200}), kBlack);
  }
  // The last strength was 0.5, so a return to plain white shows that the image stops flashing once
  // the group is destroyed.
  engine::GameObject::Destroy(flash->gameObject());
  engine::Application::StepFrames(1);
  Draw();
  EXPECT_EQ(PixelAt({150, 200}), kWhite);
}

}  // namespace

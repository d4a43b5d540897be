/*
 * Checks that the fixed 1920×1080 canvas is scaled evenly and centred in windows of several
 * shapes, and that a point taken to the screen and back returns unchanged.
 */
#include "engine/render/canvas_fit.h"

#include <gtest/gtest.h>

using engine::CanvasFit;

namespace {

TEST(CanvasFit, ScalesToFitCentresAndFlipsY) {
  struct Case {
    glm::ivec2 screen;
    float scale;
    glm::vec2 offset;
  };
  // The smaller of the two ratios wins: 1000×1000 gives min(1000/1920, 1000/1080), so the canvas
  // is 562.5 tall and (1000 - 562.5) / 2 = 218.75 is left above and below.
  const Case cases[] = {
      {{1920, 1080}, 1, {0, 0}},
      {{1280, 720}, 2.0f / 3.0f, {0, 0}},
      {{1000, 1000}, 1000.0f / 1920.0f, {0, 218.75f}},  // bars above and below
      {{2400, 1080}, 1, {240, 0}},                      // bars left and right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    const CanvasFit fit = CanvasFit::For(c.screen);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-3f);
    // The canvas' bottom-left is the bottom-left of the letterboxed area.
    const glm::vec2 bottomLeft = fit.CanvasToScreen({0, 0});
    EXPECT_NEAR(bottomLeft.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, c.screen.y - c.offset.y, 1e-3f);
    const glm::vec2 back = fit.ScreenToCanvas(fit.CanvasToScreen({300, 200}));
    EXPECT_NEAR(back.x, 300, 1e-3f);
    EXPECT_NEAR(back.y, 200, 1e-3f);
  }
}

}  // namespace

/*
 * A child rectangle is placed in a parent, given a fitter, and its resulting size and centre are
 * read. The table test covers each mode with fixed numbers, and the second test covers switching
 * the fitter on and later changes of width. Most results are read without stepping a frame, so the
 * setters have to apply them at once.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

using engine::AspectRatioFitter;
using Mode = engine::AspectRatioFitter::AspectMode;

namespace {

class AspectRatioFitterTest : public UiTest {};

TEST_F(AspectRatioFitterTest, KeepsTheRatioInEachMode) {
  // When the width leads, 200 / 4 gives a height of 50 and the top left corner stays at (110,
  // 110). Fitting ratio 2 into 400×300 takes the full width and a height of 200, while enveloping
  // needs the full height and so a width of 600. Both of these are centred on the parent, at (300,
  // 250).
  struct Case {
    const char* name;
    Mode mode;
    float ratio;
    glm::vec2 size;
    glm::vec2 centre;
  };
  // A 200×100 child at (10, 10) of a 400×300 parent at (100, 100).
  const Case cases[] = {
      {"none", Mode::None, 3, {200, 100}, {210, 160}},
      {"width controls height", Mode::WidthControlsHeight, 4, {200, 50}, {210, 135}},
      {"height controls width", Mode::HeightControlsWidth, 0.5f, {50, 100}, {135, 160}},
      {"fit in parent", Mode::FitInParent, 2, {400, 200}, {300, 250}},
      {"envelope parent", Mode::EnvelopeParent, 2, {600, 300}, {300, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform* parent = Place(canvas, "Parent", {100, 100, 400, 300});
    engine::RectTransform* child = Place(parent->gameObject(), "Child", {10, 10, 200, 100});
    auto* fitter = child->gameObject()->AddComponent<AspectRatioFitter>();
    // The ratio is set before the mode, so the mode change already works with the final ratio.
    fitter->SetAspectRatio(c.ratio);
    fitter->SetAspectMode(c.mode);
    EXPECT_EQ(child->rect().size(), c.size);
    EXPECT_EQ(child->worldRect().center(), c.centre);
    engine::GameObject::Destroy(parent->gameObject());
    engine::Application::StepFrames(1);
  }
}

TEST_F(AspectRatioFitterTest, DisabledFitterLeavesTheRectAlone) {
  engine::RectTransform* rect = Place(canvas, "Rect", {100, 100, 200, 100});
  auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitter>();
  // Switched off first, so neither setter may touch the size, even with frames played afterwards.
  fitter->SetEnabled(false);
  fitter->SetAspectMode(Mode::WidthControlsHeight);
  fitter->SetAspectRatio(1);
  engine::Application::StepFrames(2);
  EXPECT_EQ(rect->rect().size(), glm::vec2(200, 100));

  // Enabling applies the stored mode and ratio straight away: a width of 200 at ratio 1 gives a
  // height of 200.
  fitter->SetEnabled(true);
  EXPECT_EQ(rect->rect().size(), glm::vec2(200, 200));
  // And it holds the ratio as the width changes.
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 300);
  // The fitter is not told about the new width by the test; the height has to follow within one
  // frame.
  engine::Application::StepFrames(1);
  EXPECT_EQ(rect->rect().size(), glm::vec2(300, 300));
}

}  // namespace

/*
 * Checks that a scroll view moves its content by drag, wheel and normalized position, keeps it
 * within its ends, and clips what lies outside. The content is three times as tall as the
 * viewport, so its anchored y runs from 0 at the top end to 900 - 300 = 600 at the bottom end.
 * Tests inject input, step a frame and compare that y, and the clicked names show which buttons
 * were pressed.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_queries.h"

using engine::Canvas;
using engine::Input;
using engine::RectTransform;

namespace {

class ScrollRectTest : public UiTest {
 protected:
  // A 300×300 clipping viewport at (100, 100) over a 900 tall content hung from its top, with a
  // button at the content's top and one far below the viewport.
  void SetUp() override {
    UiTest::SetUp();
    engine::Image* view = AddImage(canvas, "Viewport", {100, 100, 300, 300}, {0.2f, 0.2f, 0.2f, 1});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    content = Place(view->gameObject(), "Content", {0, 0, 0, 0});
    // Anchored along the viewport's top edge and as wide as it, the content spans y -500…400 at
    // rest. The top button then lies at 300…350 and the deep one at -400…-350.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 900});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetClipping(true);
    top = AddButton("Top", 800);
    deep = AddButton("Deep", 100);
  }

  engine::Button* AddButton(const std::string& name, float y) {
    auto* button = AddImage(content->gameObject(), name, {50, y, 200, 50})
                       ->gameObject()
                       ->AddComponent<engine::Button>();
    // The name is copied into the listener because the parameter is a reference that may end with
    // this call.
    button->onClick.AddListener([this, name] { clicked += name; });
    return button;
  }

  static void Drag(glm::vec2 fromCanvas, glm::vec2 toCanvas) {
    const glm::vec2 from = Canvas::CanvasToScreen(fromCanvas);
    const glm::vec2 to = Canvas::CanvasToScreen(toCanvas);
    Input::InjectPointerDown(from);
    // The whole gesture is queued and then handled in one frame; the midpoint gives the drag a
    // step between its ends.
    Input::InjectPointerMove((from + to) * 0.5f);
    Input::InjectPointerMove(to);
    Input::InjectPointerUp(to);
    engine::Application::StepFrames(1);
  }

  engine::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  engine::Button* top = nullptr;
  engine::Button* deep = nullptr;
  std::string clicked;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerWithinItsEnds) {
  Drag({250, 150}, {250, 350});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
  // Two more drags of 280 would reach 200 + 560 = 760, so the content has to stop at 600, where
  // the normalized y is 0.
  Drag({250, 110}, {250, 390});
  Drag({250, 110}, {250, 390});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
  // Three drags of 280 add up to 840, more than the 600 needed to get back to the top end.
  for (int i = 0; i < 3; ++i) Drag({250, 390}, {250, 110});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, DragStartedOnAButtonScrollsWithoutClickingIt) {
  Drag({150, 370}, {150, 300});
  EXPECT_EQ(clicked, "");
  // Already at the top end: pulling down moves nothing.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // The press at y 320 lies on the top button. The content follows by 70, so the button is still
  // under the pointer at the release, and yet it must not click.
  Drag({150, 320}, {150, 390});
  EXPECT_EQ(clicked, "");
  EXPECT_FALSE(top->isPressed());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 70);
}

TEST_F(ScrollRectTest, WheelScrollsUnderThePointer) {
  // The wheel acts where the pointer is, so the pointer is first moved over the viewport.
  Input::InjectPointerMove(Canvas::CanvasToScreen({250, 250}));
  Input::InjectWheel({0, -2});
  engine::Application::StepFrames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2 * scroll->scrollSensitivity());
  // Scrolling up by more than was scrolled down stops at 0 instead of passing the top end.
  Input::InjectWheel({0, 10});
  engine::Application::StepFrames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // Away from the viewport the wheel does nothing.
  Input::InjectPointerMove(Canvas::CanvasToScreen({900, 900}));
  Input::InjectWheel({0, -2});
  engine::Application::StepFrames(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ClippedContentIsNeitherDrawnNorPressable) {
  // "Deep" starts below the viewport.
  EXPECT_LT(static_cast<RectTransform*>(deep->transform())->worldRect().max().y, 100);
  EXPECT_FALSE(engine::IsVisible(deep->gameObject()));
  EXPECT_TRUE(engine::IsVisible(top->gameObject()));

  // Normalized (0, 0) is the bottom end, which lifts the deep button by 600 to y 200…250, inside
  // the viewport.
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  Draw();
  EXPECT_TRUE(engine::IsVisible(deep->gameObject()));
  EXPECT_FALSE(engine::IsVisible(top->gameObject()));
  // The top button now lies at y 900..950, above the viewport: not drawn there, not pressable.
  EXPECT_EQ(PixelAt({150, 925}), kBlack);
  Tap({150, 925});
  Tap({150, 225});
  // Names are appended on each click, so an exact match also shows that the first tap did not
  // reach the top button.
  EXPECT_EQ(clicked, "Deep");
}

}  // namespace

/*
 * Checks the queries that tell where a widget is on screen, whether it can be seen and whether it
 * can be used. Widgets are built on the fixture's canvas, altered through their own components or
 * their parent's, and then queried. The screen position is also confirmed by sending a real press
 * to it and counting clicks.
 */
#include "engine/ui/ui_queries.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_fixture.h"

using engine::IsInteractable;
using engine::IsVisible;

namespace {

class UiQueriesTest : public UiTest {};

TEST_F(UiQueriesTest, ScreenCentreOfFollowsTheLetterboxedCanvas) {
  engine::Window::Close();
  // 1280×720 has the same shape as the 1920×1080 reference, so the scale is 1280 / 1920 = 2/3 and
  // there are no bars to offset.
  OpenWindow(1280, 720);
  engine::RectTransform* rect = Place(canvas, "Rect", {300, 300, 200, 100});
  const glm::vec2 centre = engine::ScreenCentreOf(*rect);
  // Canvas (400, 350) at scale 2/3, Y flipped.
  EXPECT_NEAR(centre.x, 266.667f, 1e-3f);
  // The rect's centre is (300 + 100, 300 + 50) = (400, 350). Scaled, that is (266.667, 233.333),
  // and flipping Y gives 720 - 233.333 = 486.667.
  EXPECT_NEAR(centre.y, 486.667f, 1e-3f);
  // Tapping there presses it.
  auto* button = rect->gameObject()
                     ->AddComponent<engine::Image>()
                     ->gameObject()
                     ->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The point is already in screen coordinates, so it is injected directly; Tap would convert it a
  // second time.
  engine::Input::InjectPointerDown(centre);
  engine::Input::InjectPointerUp(centre);
  engine::Application::StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiQueriesTest, VisibleAndInteractableReflectTheHierarchy) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject* panel, engine::Image* widget)> change;
    bool visible, interactable;
  };
  // The two answers are independent: zero alpha, leaving the canvas or being masked hides a widget
  // that still counts as interactable, while a locked one stays visible. Only the inactive panel
  // turns both off.
  const Case cases[] = {
      {"as built", [](auto*, auto*) {}, true, true},
      {"panel inactive", [](auto* p, auto*) { p->SetActive(false); }, false, false},
      {"panel faded out",
       [](auto* p, auto*) { p->template AddComponent<engine::CanvasGroup>()->SetAlpha(0); }, false,
       true},
      {"panel locked",
       [](auto* p, auto*) {
         p->template AddComponent<engine::CanvasGroup>()->SetInteractable(false);
       },
       true, false},
      {"widget transparent", [](auto*, auto* w) { w->SetAlpha(0); }, false, true},
      {"widget off the canvas",
       [](auto*, auto* w) {
         // The position is relative to the panel at x 100, so the widget starts at canvas x 2100,
         // beyond the 1920 width.
         static_cast<engine::RectTransform*>(w->transform())->SetAnchoredPosition({2000, 100});
       },
       false, true},
      {"widget masked out",
       [](auto* p, auto* w) {
         p->template AddComponent<engine::RectMask2D>();
         // The panel is 500 wide, so x 700 lies outside its mask. On the canvas that is x 800,
         // still in view, which leaves the mask as the reason for being hidden.
         static_cast<engine::RectTransform*>(w->transform())->SetAnchoredPosition({700, 100});
       },
       false, true},
      {"button not interactable",
       [](auto*, auto* w) { w->template GetComponent<engine::Button>()->SetInteractable(false); },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own panel and widget, so components added by one change do not reach the
    // next case.
    engine::GameObject* panel = Place(canvas, "Panel", {100, 100, 500, 500})->gameObject();
    engine::Image* widget = AddImage(panel, "Widget", {50, 50, 100, 100});
    widget->gameObject()->AddComponent<engine::Button>();
    c.change(panel, widget);
    EXPECT_EQ(IsVisible(widget->gameObject()), c.visible);
    EXPECT_EQ(IsInteractable(widget->gameObject()), c.interactable);
    engine::GameObject::Destroy(panel);
    engine::Application::StepFrames(1);
  }
  // The canvas object carries no button, so there is nothing on it to interact with.
  EXPECT_FALSE(IsInteractable(canvas));
}

TEST_F(UiQueriesTest, ObjectsOutsideAnyCanvasAreNotVisible) {
  engine::GameObject* loose = engine::GameObject::CreateWith<engine::RectTransform>("Loose");
  loose->AddComponent<engine::Image>();
  EXPECT_FALSE(IsVisible(loose));
}

}  // namespace

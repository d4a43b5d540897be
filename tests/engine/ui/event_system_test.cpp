/*
 * Checks which object a pointer event reaches, when a press and release make a click, and what
 * counts as hovering. The fixture provides one button that counts its clicks; tests lay other
 * graphics over or beside it, inject input in canvas coordinates turned into screen ones, and step
 * a frame so the input is handled. The hover tests push SDL mouse events instead, because injected
 * pointer moves do not count as a hovering mouse.
 */
#include "engine/ui/event_system.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_fixture.h"

using engine::Button;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::Input;
using engine::PointerEventData;

namespace {

// Records the pointer calls it gets.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
  std::vector<std::string> calls;
};

class EventSystemTest : public UiTest {
 protected:
  // A button at (100, 100) 200×100 counting its clicks.
  void SetUp() override {
    UiTest::SetUp();
    button = AddImage(canvas, "Button", {100, 100, 200, 100})->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, WhatLiesOverTheButtonDecidesWhetherATapReachesIt) {
  struct Case {
    const char* name;
    std::function<void(engine::Image* overlay)> setup;
    int clicks;
  };
  // What counts is whether the overlay can be hit, not whether it can be seen: at alpha 0 it still
  // blocks, while a half-transparent one without raycastTarget lets the tap through.
  const Case cases[] = {
      {"nothing over it", [](engine::Image* o) { o->gameObject()->SetActive(false); }, 1},
      {"an overlay image", [](engine::Image*) {}, 0},
      {"an overlay without raycastTarget", [](engine::Image* o) { o->SetRaycastTarget(false); }, 1},
      {"an overlay in a group that does not block",
       [](engine::Image* o) {
         o->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       },
       1},
      {"an invisible overlay still blocks", [](engine::Image* o) { o->SetAlpha(0); }, 0},
      {"a disabled overlay image", [](engine::Image* o) { o->SetEnabled(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Added after the button on the same canvas, the overlay lies in front of it.
    engine::Image* overlay = AddImage(canvas, "Overlay", {0, 0, 1920, 1080}, {0, 0, 0, 0.5f});
    c.setup(overlay);
    // The counter belongs to the fixture and would otherwise carry clicks over from the previous
    // case.
    clicks = 0;
    Tap({150, 150});
    EXPECT_EQ(clicks, c.clicks);
    // Removed before the next case, or an old blocking overlay would swallow that case's tap too.
    engine::GameObject::Destroy(overlay->gameObject());
    engine::Application::StepFrames(1);
  }
}

TEST_F(EventSystemTest, OverlayOnAHigherCanvasBlocksEvenWhenOlder) {
  engine::GameObject* popup = MakeCanvas("Popup", 10);
  AddImage(popup, "Shade", {0, 0, 1920, 1080}, {0, 0, 0, 0.5f});
  // A later canvas with a lower order stays below.
  engine::GameObject* hud = MakeCanvas("Hud", 0);
  auto* hudButton =
      AddImage(hud, "HudButton", {100, 100, 200, 100})->gameObject()->AddComponent<Button>();
  int hudClicks = 0;
  hudButton->onClick.AddListener([&] { ++hudClicks; });

  Tap({150, 150});

  // Both buttons lie under the tapped point, so a sum of zero shows that the shade stopped the tap
  // for each of them.
  EXPECT_EQ(clicks + hudClicks, 0);
  EXPECT_EQ(EventSystem::Raycast(engine::Canvas::CanvasToScreen({150, 150}))->gameObject()->name(),
            "Shade");
}

TEST_F(EventSystemTest, PressBubblesFromAChildGraphicToTheNearestHandler) {
  // The icon is placed relative to the button, so it spans 110…160 on the canvas and the tap at
  // (120, 120) lands on it. It has no handler of its own, which leaves the press to its parent.
  AddImage(button->gameObject(), "Icon", {10, 10, 50, 50});
  Tap({120, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
  auto* other =
      AddImage(canvas, "Other", {500, 100, 200, 100})->gameObject()->AddComponent<Recorder>();
  const glm::vec2 onButton = engine::Canvas::CanvasToScreen({150, 150});
  const glm::vec2 onOther = engine::Canvas::CanvasToScreen({550, 150});

  Input::InjectPointerDown(onButton);
  engine::Application::StepFrames(1);
  EXPECT_TRUE(button->isPressed());
  // Releasing elsewhere ends the press on the button but gives no click, so the button must not
  // stay stuck as pressed.
  Input::InjectPointerUp(onOther);
  engine::Application::StepFrames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());

  Input::InjectPointerDown(onOther);
  // A slip of three screen pixels between press and release still counts as a click. The three
  // events are handled in one frame, in the order they were injected.
  Input::InjectPointerMove(onOther + glm::vec2(3, 0));
  Input::InjectPointerUp(onOther + glm::vec2(3, 0));
  engine::Application::StepFrames(1);
  // The release is reported before the click.
  EXPECT_EQ(other->calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, InjectedEventsWaitForTheNextInputPhase) {
  Input::InjectPointerDown(engine::Canvas::CanvasToScreen({150, 150}));
  Input::InjectPointerUp(engine::Canvas::CanvasToScreen({150, 150}));
  // Injecting only queues the events; the handlers run during the frame step, where a press and
  // release from the same frame still make a click.
  EXPECT_EQ(clicks, 0);
  engine::Application::StepFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerIsOverTheInterfaceOnlyAboveARaycastTarget) {
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  Input::InjectPointerMove(engine::Canvas::CanvasToScreen({150, 150}));
  engine::Application::StepFrames(1);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  Input::InjectPointerMove(engine::Canvas::CanvasToScreen({900, 900}));
  engine::Application::StepFrames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

}  // namespace

namespace {

// Goes through SDL's own event queue, as a real mouse would. SDL_PushEvent copies the event, so a
// local one is enough. The `which` value tells a mouse from SDL's touch-made copy, and the
// coordinates are cut to whole pixels.
void PushMouseMotion(glm::vec2 screen, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = static_cast<int>(screen.x);
  e.motion.y = static_cast<int>(screen.y);
  SDL_PushEvent(&e);
}

TEST_F(EventSystemTest, AHoveringMouseHighlightsTheButtonUnderItOnly) {
  const auto tint = [this] { return button->targetGraphic()->tint(); };
  // Taken as a copy up front, so the later checks compare against fixed colours.
  const engine::ColorBlock colors = button->colors();
  PushMouseMotion(engine::Canvas::CanvasToScreen({150, 150}));
  engine::Application::RunFrame(1.0f / 60);
  EXPECT_EQ(engine::EventSystem::hovered(), button->gameObject());
  EXPECT_EQ(tint(), colors.highlightedColor);

  // The mouse leaves the button here, and the normal tint that follows is the starting point for
  // the two moves that must not highlight it.
  PushMouseMotion(engine::Canvas::CanvasToScreen({900, 900}));
  engine::Application::RunFrame(1.0f / 60);
  EXPECT_EQ(engine::EventSystem::hovered(), nullptr);
  EXPECT_EQ(tint(), colors.normalColor);

  // A script's pointer and SDL's mouse copy of a touch are no hovering mouse.
  Input::InjectPointerMove(engine::Canvas::CanvasToScreen({150, 150}));
  engine::Application::RunFrame(1.0f / 60);
  EXPECT_EQ(tint(), colors.normalColor);
  PushMouseMotion(engine::Canvas::CanvasToScreen({150, 150}), SDL_TOUCH_MOUSEID);
  engine::Application::RunFrame(1.0f / 60);
  EXPECT_EQ(tint(), colors.normalColor);

  // A real mouse motion over the button, in the same frame as it is disabled, so highlighted and
  // disabled compete for the tint.
  PushMouseMotion(engine::Canvas::CanvasToScreen({150, 150}));
  button->SetInteractable(false);
  engine::Application::RunFrame(1.0f / 60);
  EXPECT_EQ(tint(), colors.disabledColor) << "a disabled button shows disabled, hovered or not";
}

}  // namespace

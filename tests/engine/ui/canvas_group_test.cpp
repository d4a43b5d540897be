/*
 * Checks how canvas groups affect what lies below them: their alphas multiply into the drawn
 * colour, and one group that is not interactable disables the buttons under it. The fixture nests
 * two groups around an image, and most tests add a button to that image. The table tests that
 * change the hierarchy run their steps in order on one scene, so each step starts from what the
 * one before it left.
 */
#include "engine/ui/canvas_group.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"

using engine::Button;
using engine::CanvasGroup;

namespace {

class CanvasGroupTest : public UiTest {
 protected:
  // Outer group > inner group > white image.
  void SetUp() override {
    // The base fixture goes first, because the groups are placed on its canvas.
    UiTest::SetUp();
    // Both groups start at the canvas origin and fill it, so the image's rect reads as canvas
    // coordinates: 100 to 300 on both axes, which holds every point tapped or sampled below.
    outer = Place(canvas, "Outer", {0, 0, 1920, 1080})->gameObject()->AddComponent<CanvasGroup>();
    inner = Place(outer->gameObject(), "Inner", {0, 0, 1920, 1080})
                ->gameObject()
                ->AddComponent<CanvasGroup>();
    image = AddImage(inner->gameObject(), "Image", {100, 100, 200, 200});
  }

  CanvasGroup* outer = nullptr;
  CanvasGroup* inner = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheHierarchyIntoTheDrawnColour) {
  struct Case {
    float outer, inner, image;
    uint32_t grey;  // drawn over black
  };
  // The grey is 255 times all three alphas: 0.5 · 0.5 · 0.5 · 255 ≈ 31.9, or 0x20. The check
  // allows 1 either way for rounding.
  for (const Case& c : {Case{1, 1, 1, 0xFF}, Case{0.5f, 1, 1, 0x80}, Case{0.5f, 0.5f, 1, 0x40},
                        Case{0.5f, 0.5f, 0.5f, 0x20}, Case{0, 1, 1, 0x00}}) {
    SCOPED_TRACE(testing::Message() << c.outer << " " << c.inner << " " << c.image);
    outer->SetAlpha(c.outer);
    inner->SetAlpha(c.inner);
    image->SetAlpha(c.image);
    Draw();
    // The image's own alpha is left out: in the fourth case this is 0.25, while the pixel is drawn
    // at 0.125.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image->gameObject()), c.outer * c.inner);
    const uint32_t pixel = PixelAt({200, 200});
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), static_cast<int>(c.grey), 1);
  }
}

TEST_F(CanvasGroupTest, NonInteractableAncestorDisablesButtonsBelowIt) {
  auto* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  outer->SetInteractable(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsInteractable());
  // The tint shows the state too, so a locked button looks disabled as well as ignoring the tap.
  EXPECT_EQ(image->tint(), button->colors().disabledColor);

  outer->SetInteractable(true);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->tint(), button->colors().normalColor);
}

// A button works out whether the groups above let it be pressed once, and again whenever a
// group or the hierarchy above it changes: each change below must reach its next answer.
TEST_F(CanvasGroupTest, ButtonSeesEveryChangeOfTheGroupsAboveIt) {
  auto* button = image->gameObject()->AddComponent<Button>();
  // Starts as a sibling of the outer group, so it has no say over the button until the image is
  // moved under it.
  engine::GameObject* locked = Place(canvas, "Locked", {0, 0, 1920, 1080})->gameObject();
  locked->AddComponent<CanvasGroup>()->SetInteractable(false);
  // Set by one step and destroyed by the next, so those two must stay in this order.
  CanvasGroup* added = nullptr;
  struct Step {
    const char* name;
    std::function<void()> change;
    bool interactable;
  };
  const Step steps[] = {
      {"nothing above forbids it", [] {}, true},
      {"moved under a locked group", [&] { image->transform()->SetParent(locked->transform()); },
       false},
      {"moved back", [&] { image->transform()->SetParent(inner->transform()); }, true},
      {"a locked group added on its own object",
       [&] {
         added = image->gameObject()->AddComponent<CanvasGroup>();
         added->SetInteractable(false);
       },
       false},
      {"that group destroyed", [&] { engine::GameObject::Destroy(added); }, true},
      {"the outer group locked", [&] { outer->SetInteractable(false); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // Asked before a frame runs, so the change must reach the answer at once; asked again after
    // the frame, which must not bring the old answer back.
    EXPECT_EQ(button->IsInteractable(), step.interactable);
    engine::Application::StepFrames(1);
    EXPECT_EQ(button->IsInteractable(), step.interactable);
  }
}

// Groups come and go, locked and open: as long as one locked group is left above the button, it
// stays locked, however many others were destroyed or unlocked on the way.
TEST_F(CanvasGroupTest, ALockedGroupLocksWhateverOtherGroupsDidBefore) {
  auto* button = image->gameObject()->AddComponent<Button>();
  // Two locked groups above the button, so unlocking one of them is not enough.
  outer->SetInteractable(false);
  inner->SetInteractable(false);
  struct Step {
    const char* name;
    std::function<void()> change;
    bool interactable;
  };
  const Step steps[] = {
      {"an open group elsewhere destroyed",
       [&] {
         // Never locked, so its end must not be taken for the end of a lock.
         engine::GameObject::Destroy(
             Place(canvas, "Open", {0, 0, 10, 10})->gameObject()->AddComponent<CanvasGroup>());
       },
       false},
      {"the inner group unlocked twice",
       [&] {
         // The second call changes nothing and must not cancel the outer group's lock, which still
         // holds the button.
         inner->SetInteractable(true);
         inner->SetInteractable(true);
       },
       false},
      {"a locked group elsewhere destroyed",
       [&] {
         // Locked but not above the button, so neither its lock nor its destruction may change the
         // answer. Here the whole object is destroyed, not just the group on it.
         auto* other = Place(canvas, "Other", {0, 0, 10, 10})->gameObject();
         other->AddComponent<CanvasGroup>()->SetInteractable(false);
         engine::GameObject::Destroy(other);
       },
       false},
      {"the outer group unlocked", [&] { outer->SetInteractable(true); }, true},
      {"the inner group locked again", [&] { inner->SetInteractable(false); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    engine::Application::StepFrames(1);
    EXPECT_EQ(button->IsInteractable(), step.interactable);
  }
}

TEST_F(CanvasGroupTest, ButtonTintsItsGraphicWhilePressed) {
  auto* button = image->gameObject()->AddComponent<Button>();
  // Injected input is in screen coordinates, so the canvas point is converted first. The button
  // reacts in the frame stepped after it, which is why the tint is read only then.
  engine::Input::InjectPointerDown(engine::Canvas::CanvasToScreen({150, 150}));
  engine::Application::StepFrames(1);
  EXPECT_EQ(image->tint(), button->colors().pressedColor);
  // Released over the button, which returns to its normal tint.
  engine::Input::InjectPointerUp(engine::Canvas::CanvasToScreen({150, 150}));
  engine::Application::StepFrames(1);
  EXPECT_EQ(image->tint(), button->colors().normalColor);
}

}  // namespace

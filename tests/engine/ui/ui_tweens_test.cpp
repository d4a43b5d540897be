/*
 * Checks that the UI tween functions move the right property over time, stop exactly at the target
 * and do not outlive their component. Tweens are started on real widgets, time is advanced by
 * stepping the application, and the property is read back through the component. TweenManager is
 * queried by component to see what is still running.
 */
#include "engine/ui/ui_tweens.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, EachTweenDrivesItsPropertyToTheEndValue) {
  // start launches a one-second tween on the target and read fetches the property it drives, so
  // the loop below can treat all the properties alike.
  struct Case {
    const char* name;
    std::function<engine::Tween(engine::GameObject*)> start;
    std::function<float(engine::GameObject*)> read;
    float begin, end;
  };
  auto rectOf = [](engine::GameObject* o) {
    return static_cast<engine::RectTransform*>(o->transform());
  };
  const Case cases[] = {
      {"group fade",
       [](auto* o) {
         return engine::DOFade(o->template GetComponent<engine::CanvasGroup>(), 0, 1);
       },
       [](auto* o) { return o->template GetComponent<engine::CanvasGroup>()->alpha(); }, 1, 0},
      {"image fade",
       [](auto* o) { return engine::DOFade(o->template GetComponent<engine::Image>(), 0.2f, 1); },
       [](auto* o) { return o->template GetComponent<engine::Image>()->alpha(); }, 1, 0.2f},
      {"text fade",
       [](auto* o) { return engine::DOFade(o->template GetComponent<engine::Text>(), 0, 1); },
       [](auto* o) { return o->template GetComponent<engine::Text>()->alpha(); }, 1, 0},
      {"fill amount",
       [](auto* o) {
         return engine::DOFillAmount(o->template GetComponent<engine::Image>(), 0.25f, 1);
       },
       [](auto* o) { return o->template GetComponent<engine::Image>()->fillAmount(); }, 1, 0.25f},
      {"anchored position",
       [rectOf](auto* o) {
         // Both coordinates move, but only x is read back: it goes from the widget's initial 100
         // to 500.
         return engine::DOAnchorPos(rectOf(o), {500, 300}, 1);
       },
       [rectOf](auto* o) { return rectOf(o)->anchoredPosition().x; }, 100, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Image* image = AddImage(canvas, "Widget", {100, 100, 50, 50});
    engine::GameObject* object = image->gameObject();
    object->AddComponent<engine::CanvasGroup>();
    auto* label =
        Place(object, "Label", {0, 0, 50, 50})->gameObject()->AddComponent<engine::Text>();
    // The Text sits on a child object, so its case targets the label and the others the widget.
    // Comparing through std::string compares the characters, not the pointers.
    engine::GameObject* target = c.name == std::string("text fade") ? label->gameObject() : object;

    c.start(target);
    engine::Application::StepSeconds(0.5f);
    const float halfway = c.read(target);
    // A value that is neither the start nor the end shows that the tween has begun and did not
    // jump straight to its target.
    EXPECT_NE(halfway, c.begin);
    EXPECT_NE(halfway, c.end);
    // 0.5 + 0.6 = 1.1 seconds passes the one-second duration, so the value must stop at the end
    // and not overshoot.
    engine::Application::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(c.read(target), c.end);
    engine::GameObject::Destroy(object);
    engine::Application::StepFrames(1);
  }
}

TEST_F(UiTweensTest, TweensAreFoundByTheirComponentAndEndWithIt) {
  engine::Image* image = AddImage(canvas, "Widget", {100, 100, 50, 50});
  engine::DOFillAmount(image, 0, 1);
  engine::Application::StepFrames(1);
  EXPECT_TRUE(engine::TweenManager::IsTweening(image));
  // Only one frame of the one-second tween has run, so completing it must jump the fill to 0. The
  // returned 1 is the number of tweens completed for this image.
  EXPECT_EQ(engine::TweenManager::Complete(image), 1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);

  engine::DOFade(image, 0, 1);
  engine::Application::StepFrames(1);
  // The image is destroyed while its fade is still running. The count covers the whole manager, so
  // the completed fill tween must be gone as well.
  engine::GameObject::Destroy(image->gameObject());
  engine::Application::StepFrames(3);
  EXPECT_EQ(engine::TweenManager::Count(), 0u);
}

}  // namespace

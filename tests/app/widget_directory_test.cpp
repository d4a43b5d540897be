/*
 * Builds small widget trees under a canvas and checks which objects the directory lists, which one
 * a name finds and which can be pressed. Results come in hierarchy order, so the order in which a
 * test creates its widgets decides what is expected.
 */
#include "app/widget_directory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using engine::GameObject;

// Takes clicks without being a Button. The empty body is enough, because the tests ask whether a
// handler is there and do not send it a click.
class ClickCatcher : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEventData&) override {}
};

class WidgetDirectoryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // Without a parent the widget hangs directly under the canvas, after the ones made before it.
  GameObject* Widget(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::CreateWith<engine::RectTransform>(name,
                                                         (parent ? parent : canvas)->transform());
  }

  static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (auto* o : objects) names.push_back(o->name());
    return names;
  }

  GameObject* canvas = nullptr;
};

TEST_F(WidgetDirectoryTest, NamedWidgetsArePressableReadableOrBlockingObjectsWithPlainNames) {
  Widget("Button")->AddComponent<engine::Button>();
  Widget("Label")->AddComponent<engine::Text>();
  Widget("Blocker")->AddComponent<engine::Image>();
  Widget("Lane")->AddComponent<ClickCatcher>();
  // An image that is no raycast target neither takes nor blocks a press, so it is left out, unlike
  // "Blocker" above.
  Widget("Decoration")->AddComponent<engine::Image>()->SetRaycastTarget(false);
  Widget("_Hidden")->AddComponent<engine::Button>();
  Widget("")->AddComponent<engine::Text>();
  Widget("Empty");
  // The last four are left out for different reasons: a leading underscore, an empty name, no
  // component that counts, and a plain transform in place of a RectTransform.
  GameObject::Create("PlainTransform")->AddComponent<ClickCatcher>();

  EXPECT_EQ(Names(WidgetDirectory::All()),
            (std::vector<std::string>{"Button", "Label", "Blocker", "Lane"}));
}

TEST_F(WidgetDirectoryTest, FindTakesTheFirstActiveOneInHierarchyOrderAcrossBothScenes) {
  GameObject* panel = Widget("Panel");
  GameObject* nested = Widget("Play", panel);
  nested->AddComponent<engine::Button>();
  GameObject* later = Widget("Play");
  later->AddComponent<engine::Button>();
  // The nested widget comes first because the children of Panel precede its next sibling.
  EXPECT_EQ(WidgetDirectory::Find("Play"), nested);

  // Switching off the parent is enough: nested itself is not touched, yet Find passes over it.
  panel->SetActive(false);
  EXPECT_EQ(WidgetDirectory::Find("Play"), later);
  // Inactive widgets still appear in the full list, in hierarchy order.
  EXPECT_EQ(Names(WidgetDirectory::All()), (std::vector<std::string>{"Play", "Play"}));

  GameObject* persistent = GameObject::CreateWith<engine::RectTransform>("Overlay");
  // Moves the overlay out of the current scene, so Settings is found although it is not under the
  // canvas.
  GameObject::DontDestroyOnLoad(persistent);
  Widget("Settings", persistent)->AddComponent<engine::Button>();
  later->SetActive(false);
  EXPECT_EQ(WidgetDirectory::Find("Play"), nullptr);
  EXPECT_EQ(WidgetDirectory::Find("Settings")->parent(), persistent);
  EXPECT_EQ(WidgetDirectory::Find("Panel"), nullptr);  // not a widget, however named
}

TEST_F(WidgetDirectoryTest, PressableFollowsButtonsHandlersAndCanvasGroups) {
  GameObject* button = Widget("Button");
  auto* b = button->AddComponent<engine::Button>();
  GameObject* lane = Widget("Lane");
  auto* catcher = lane->AddComponent<ClickCatcher>();
  GameObject* label = Widget("Label");
  label->AddComponent<engine::Text>();
  EXPECT_TRUE(WidgetDirectory::IsPressable(*button));
  EXPECT_TRUE(WidgetDirectory::IsPressable(*lane));
  // A text is listed as a widget, but has nothing to press.
  EXPECT_FALSE(WidgetDirectory::IsPressable(*label));

  b->SetInteractable(false);
  catcher->SetEnabled(false);
  EXPECT_FALSE(WidgetDirectory::IsPressable(*button));
  EXPECT_FALSE(WidgetDirectory::IsPressable(*lane));

  // A Button that is off is not pressable through some other handler on it.
  button->AddComponent<ClickCatcher>();
  // The new handler is enabled, so the Button alone decides here.
  EXPECT_FALSE(WidgetDirectory::IsPressable(*button));

  // The handler is turned on again first, so that the canvas group above it is the sole reason for
  // the refusal.
  catcher->SetEnabled(true);
  canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(WidgetDirectory::IsPressable(*lane));
}

}  // namespace
}  // namespace app

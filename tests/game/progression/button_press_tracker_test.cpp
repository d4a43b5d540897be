/*
 * Holds a simulated press on a button and checks when the tracker raises its hold action. The
 * fixture puts the tracker beside a Button on one object and records the engine time of each
 * raise. Tests press and release by calling the pointer handlers, then move time on in small
 * frames. Raise times are compared relative to the press, so the clock's value at the start does
 * not matter.
 */
#include "game/progression/button_press_tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"

namespace game {
namespace {

using engine::Application;

// Fine frames, so each raise lands within a millisecond of its moment.
constexpr float kFrame = 0.001f;

class ButtonPressTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Shutdown();
    object = engine::GameObject::Create("UpgradeButton");
    button = object->AddComponent<engine::Button>();
    tracker = object->AddComponent<ButtonPressTracker>();
    raised = tracker->OnHoldAction().Subscribe([this] { raises.push_back(engine::Time::time()); });
  }
  void TearDown() override { Application::Shutdown(); }

  void Down() { tracker->OnPointerDown({}); }
  void Up() { tracker->OnPointerUp({}); }

  engine::GameObject* object = nullptr;
  engine::Button* button = nullptr;
  ButtonPressTracker* tracker = nullptr;
  engine::Subscription raised;
  std::vector<double> raises;
};

TEST_F(ButtonPressTrackerTest, HeldItRaisesAtPointEightThenHalvesTheGapDownToTheMinimum) {
  const double start = engine::Time::time();
  Down();
  Application::StepSeconds(1.4f, kFrame);
  // The gaps are 0.8, 0.25, 0.125 and 0.0625, then 0.05 three times, because half of 0.0625 would
  // fall below the minimum. The next raise would come at 1.4375, after the 1.4 s run.
  const std::vector<float> expected{0.8f, 1.05f, 1.175f, 1.2375f, 1.2875f, 1.3375f, 1.3875f};
  ASSERT_EQ(raises.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(raises[i] - start, expected[i], 0.005f) << "raise " << i;

  Up();
  EXPECT_FALSE(tracker->isPressed());
  EXPECT_EQ(tracker->interval(), ButtonPressTracker::kStartInterval);
  Application::StepSeconds(1, kFrame);
  EXPECT_EQ(raises.size(), expected.size()) << "nothing after the release";
}

TEST_F(ButtonPressTrackerTest, APressThatCannotRunRaisesNothingAndTheNextPressStartsAfresh) {
  struct Case {
    const char* name;
    std::function<void()> beforePress;
    std::function<void()> at0_7s;
  };
  // 0.7 s is 0.1 s short of the first raise, and the further second run below would reveal a press
  // that had survived.
  const Case cases[] = {
      {"released at 0.7 s", [] {}, [this] { Up(); }},
      {"deactivated at 0.7 s", [] {}, [this] { object->SetActive(false); }},
      {"pressed while the button is not interactable", [this] { button->SetInteractable(false); },
       [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raises.clear();
    c.beforePress();
    Down();
    Application::StepSeconds(0.7f, kFrame);
    c.at0_7s();
    Application::StepSeconds(1, kFrame);
    EXPECT_TRUE(raises.empty());
    EXPECT_FALSE(tracker->isPressed());
    EXPECT_EQ(tracker->interval(), ButtonPressTracker::kStartInterval);
    // Undo whichever switch the case changed, or the next press would be refused for the wrong
    // reason.
    object->SetActive(true);
    button->SetInteractable(true);
  }
  // After all of that a fresh hold still waits the full 0.8 s.
  const double start = engine::Time::time();
  // 0.9 s has room for one raise, as the second would come at 1.05.
  Down();
  Application::StepSeconds(0.9f, kFrame);
  ASSERT_EQ(raises.size(), 1u);
  EXPECT_NEAR(raises[0] - start, 0.8f, 0.005f);
}

}  // namespace
}  // namespace game

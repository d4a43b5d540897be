/*
 * Drives an Animator frame by frame and checks which state it is in, how its clips move the child
 * transforms and which clip events it reports. The fixture builds a small hierarchy, a controller
 * for it and a listener that appends event names to a list. Tests set parameters or start a state,
 * step the application, then look at the result; some install a controller of their own over the
 * fixture's.
 */
#include "engine/animation/animator.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace {

std::shared_ptr<AnimationClip> Clip(float duration, bool loop, std::vector<AnimationTrack> tracks,
                                    std::vector<AnimationEvent> events = {}) {
  return std::make_shared<AnimationClip>(AnimationClip{duration, loop, tracks, events});
}

// A unit with a body that bobs while walking and an arm that swings in an attack.
class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    unit_ = GameObject::Create("unit");
    body_ = GameObject::Create("Body", unit_->transform())->transform();
    arm_ = GameObject::Create("Arm", body_)->transform();
    arm_->SetLocalPosition({12, 30, 0});

    auto controller = std::make_shared<AnimatorController>();
    // Track paths are relative to the unit, so the arm is addressed as Body/Arm. Attack alone has
    // its last field set and a clip that does not loop; it gives way to the state it interrupted.
    controller->states = {
        {"Idle", Clip(1.0f, true, {}), 1.0f, false},
        {"Walk",
         Clip(1.0f, true,
              {{"Body",
                AnimatedProperty::LocalPosition,
                Interpolation::Linear,
                {{0.0f, {0, 0, 0}}, {0.5f, {0, 10, 0}}, {1.0f, {0, 0, 0}}}}}),
         1.0f, false},
        {"Attack",
         Clip(0.5f, false,
              {{"Body/Arm",
                AnimatedProperty::RotationZ,
                Interpolation::Smooth,
                {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 90}}}}},
              {{0.3f, "hit"}}),
         1.0f, true},
    };
    controller->transitions = {{"Idle", "Walk", "isWalking", true},
                               {"Walk", "Idle", "isWalking", false}};
    animator_ = unit_->AddComponent<Animator>();
    animator_->SetController(controller);
    subscription_ = animator_->SubscribeEvents(
        [this](const AnimationEvent& event) { events_.push_back(event.name); });
  }

  float ArmDegrees() const { return arm_->localEulerAngles().z; }

  GameObject* unit_ = nullptr;
  Transform* body_ = nullptr;
  Transform* arm_ = nullptr;
  Animator* animator_ = nullptr;
  Subscription subscription_;
  std::vector<std::string> events_;
};

TEST_F(AnimatorTest, BoolParameterSwitchesStatesAndTheClipMovesTheChild) {
  Application::StepFrames(1);
  EXPECT_EQ(animator_->currentState(), "Idle");

  animator_->SetBool("isWalking", true);
  Application::StepFrames(1);
  EXPECT_EQ(animator_->currentState(), "Walk");
  // The frame that entered Walk already advanced its clip, so 1 + 14 frames of 1/60 s make 0.25 s.
  // That is halfway to the key at 0.5 s with height 10, hence 5.
  Application::StepFrames(14);
  EXPECT_NEAR(body_->localPosition().y, 5.0f, 0.01f);

  animator_->SetBool("isWalking", false);
  Application::StepFrames(1);
  EXPECT_EQ(animator_->currentState(), "Idle");
  // Idle does not drive the body: it is back at rest.
  EXPECT_EQ(body_->localPosition(), glm::vec3(0.0f));
}

TEST_F(AnimatorTest, TransitionsFromAnyStateOrFromAMissingOneAndToAMissingOne) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Idle", Clip(1.0f, true, {})},
                        {"Walk", Clip(1.0f, true, {})},
                        {"Hurt", Clip(1.0f, true, {})}};
  // An empty source name stands for any state. The usable Idle to Walk entry comes last, so the
  // search has to pass over the three before it.
  controller->transitions = {{"Nowhere", "Walk", "go", true},
                             {"Idle", "Missing", "go", true},
                             {"", "Hurt", "hurt", true},
                             {"Idle", "Walk", "go", true}};
  animator_->SetController(controller);
  animator_->SetBool("go", true);
  Application::StepFrames(1);
  // The first two lead nowhere; the third waits for its own parameter.
  EXPECT_EQ(animator_->currentState(), "Walk");
  animator_->SetBool("hurt", true);
  Application::StepFrames(1);
  EXPECT_EQ(animator_->currentState(), "Hurt");
  // With the frame that entered Hurt this makes 4/60 s, about 0.067; a restart on each frame would
  // keep the time below the limit.
  Application::StepFrames(3);
  // Already there: an any-state transition does not restart the state.
  EXPECT_GT(animator_->stateTime(), 0.05f);
  // A new state alone, no parameter changed, is looked at again.
  animator_->Play("Idle");
  Application::StepFrames(1);
  EXPECT_EQ(animator_->currentState(), "Hurt");
}

TEST_F(AnimatorTest, AttackReturnsToTheStateItInterruptedWhenItsClipEnds) {
  animator_->SetBool("isWalking", true);
  Application::StepFrames(1);
  animator_->Play("Attack");
  // 15 frames are 0.25 s, half of the 0.5 s swing, where smooth easing also gives half of the 90
  // degrees. The hit event at 0.3 s has not been reached yet.
  Application::StepFrames(15);
  EXPECT_EQ(animator_->currentState(), "Attack");
  EXPECT_NEAR(ArmDegrees(), 45.0f, 0.01f);
  // Retriggered mid-swing it starts over and still returns to Walk.
  animator_->Play("Attack");
  // 29 frames are about 0.483 s, just short of the clip's end, and two more pass it. Only this
  // second swing crosses 0.3 s, so one hit is recorded in all.
  Application::StepFrames(29);
  EXPECT_EQ(animator_->currentState(), "Attack");
  Application::StepFrames(2);
  EXPECT_EQ(animator_->currentState(), "Walk");
  EXPECT_NEAR(ArmDegrees(), 0.0f, 0.01f);
  EXPECT_EQ(events_, (std::vector<std::string>{"hit"}));

  // The bool changed during the attack: the return is followed by that transition.
  animator_->Play("Attack");
  animator_->SetBool("isWalking", false);
  Application::StepSeconds(0.6f);
  EXPECT_EQ(animator_->currentState(), "Idle");
}

struct EventCase {
  bool loop;
  float frameStep;
  int frames;
  // Number of events expected in all, whatever their names, not just those called hit.
  int hits;
};

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
  // Looping for 2.5 s in one frame gives start at 0, 1 and 2 s and hit at 0.5 and 1.5 s, five in
  // all; the hit at exactly 2.5 s is not part of that frame. The end event at 1.0 s fires in a
  // clip that stops but not in one that wraps.
  const EventCase cases[] = {
      {false, 1.0f / 60, 50, 2}, {false, 2.0f, 1, 3}, {true, 1.0f / 60, 140, 5},
      {true, 2.5f, 1, 5},        {true, 0.1f, 6, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " step " << c.frameStep);
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {"Swing", Clip(1.0f, c.loop, {}, {{0.0f, "start"}, {0.5f, "hit"}, {1.0f, "end"}})}};
    animator_->SetController(controller);
    events_.clear();
    Application::StepFrames(c.frames, c.frameStep);
    const std::vector<std::string> expected = [&] {
      std::vector<std::string> all = {"start", "hit", "end", "start", "hit"};
      if (c.loop) all = {"start", "hit", "start", "hit", "start"};
      all.resize(c.hits);
      return all;
    }();
    EXPECT_EQ(events_, expected);
  }
}

}  // namespace

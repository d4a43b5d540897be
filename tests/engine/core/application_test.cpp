/*
 * Checks how the application paces fixed updates against frames and how it announces quitting.
 * Small components count the callbacks they receive, and the tests step frames or request a quit
 * and compare the counts. Shutdown ends one application life, so a single test can run several in
 * a row.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/engine_fixture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

class QuitCounter : public Component {
 public:
  // Must be set before a quit is announced, as the callback writes through it.
  int* quits = nullptr;

 protected:
  void OnApplicationQuit() override { ++*quits; }
};

class StepCounter : public Behaviour {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, FixedStepsKeepPaceWithScaledFrames) {
  struct Case {
    float timeScale;
    float fixedStep;
    int frames;
    int steps;
  };
  // A sped-up frame of 1/60 s as long as the step makes exactly one each frame.
  for (const Case& c : {Case{1.5f, 1.5f / 60, 600, 600}, Case{1, 1.0f / 60, 600, 600},
                        Case{1.5f, 1.0f / 60, 600, 900}, Case{1, 1.0f / 30, 600, 300}}) {
    SCOPED_TRACE(testing::Message() << c.timeScale << " " << c.fixedStep);
    // Starts each case from a fresh application, without the counter left by the one before.
    Application::Shutdown();
    Time::SetFixedDeltaTime(c.fixedStep);
    Time::SetTimeScale(c.timeScale);
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // Counted only where a frame should hold whole steps. At scale 1.5 with a 1/60 s step a frame
    // holds 1.5, so 600 frames make 900 steps in turns of one and two, and that case is skipped.
    int uneven = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      const int before = counter->steps;
      Application::RunFrame(Application::kDefaultFrameStep);
      const int made = counter->steps - before;
      // Whole steps per frame stay whole; halves alternate.
      if (c.steps % c.frames == 0 && made != c.steps / c.frames) ++uneven;
    }
    EXPECT_NEAR(counter->steps, c.steps, 1);
    EXPECT_EQ(uneven, 0) << "frames off the even pace";
  }
}

TEST_F(ApplicationTest, QuitNotifiesOnceUntilShutdownThenAgainAfterIt) {
  int quits = 0;
  GameObject::Create("Quitter")->AddComponent<QuitCounter>()->quits = &quits;
  Application::Quit();
  Application::Quit();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(Application::quitRequested());

  Application::Shutdown();
  EXPECT_FALSE(Application::quitRequested());
  GameObject::Create("Quitter")->AddComponent<QuitCounter>()->quits = &quits;
  Application::Quit();
  // Two, not three: the first counter went with the shutdown.
  EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace engine

/*
 * Runs coroutines on a host behaviour and steps the application by frames or seconds to check when
 * each kind of wait lets them go on. The small routines report through references to the test's
 * locals, so those locals must live as long as the routine can still run. Starting a routine runs
 * it at once to its first wait; later progress comes from the stepping calls.
 */
#include "engine/routine/routine.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/engine_fixture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace {

// Adds nothing to Behaviour; it is there so that routines have an owner.
class Host : public Behaviour {};

class RoutineTest : public EngineTest {
 protected:
  Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  int frames = 0;
  MakeHost()->StartRoutine(CountFrames(frames));
  EXPECT_EQ(frames, 1);
  Application::StepFrames(3);
  // One count from the start itself and one for each of the three frames.
  EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, EndsForGoodWhenItsObjectIsDeactivatedOrDestroyed) {
  int deactivated = 0;
  int destroyed = 0;
  Host* a = MakeHost();
  Host* b = MakeHost();
  auto handleA = a->StartRoutine(CountFrames(deactivated));
  b->StartRoutine(CountFrames(destroyed));
  a->gameObject()->SetActive(false);
  GameObject::Destroy(b->gameObject());
  Application::StepFrames(2);
  // Switching the object on again must not revive the routine, so the count stays at the 1 from
  // its start.
  a->gameObject()->SetActive(true);
  Application::StepFrames(2);
  EXPECT_EQ(deactivated, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handleA.IsRunning());
}

// The wait is taken by value and so lives in the coroutine's own frame; the flag belongs to the
// caller.
Routine WaitThenMark(WaitAwaiter wait, bool& done) {
  co_await std::move(wait);
  done = true;
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealtimeWaitRuns) {
  bool scaled = false;
  bool realtime = false;
  Host* host = MakeHost();
  host->StartRoutine(WaitThenMark(Wait(0.5f), scaled));
  host->StartRoutine(WaitThenMark(WaitRealtime(0.5f), realtime));
  Time::SetTimeScale(0);
  Application::StepSeconds(1.0f);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(realtime);
  Time::SetTimeScale(1);
  // No scaled time passed during the frozen second, so the full 0.5 is still to run.
  Application::StepSeconds(0.5f);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
  struct Case {
    float seconds;
    float timeScale;
    int frames;
  };
  // Frames come at 60 a second, so 0.2 s takes 12 frames, and 1.5 s at scale 1.5 takes 60.
  // Sixtieths are not exact in floating point; checking one frame before and the frame itself
  // catches a wait that ends early or late by rounding.
  for (const Case& c : {Case{0.2f, 1.0f, 12}, Case{1.0f, 1.0f, 60}, Case{1.5f, 1.5f, 60}}) {
    Application::Shutdown();
    bool done = false;
    MakeHost()->StartRoutine(WaitThenMark(Wait(c.seconds), done));
    Time::SetTimeScale(c.timeScale);
    Application::StepFrames(c.frames - 1);
    EXPECT_FALSE(done) << c.seconds;
    Application::StepFrames(1);
    EXPECT_TRUE(done) << c.seconds;
  }
}

Routine Inner(std::vector<std::string>& log) {
  log.push_back("inner start");
  co_await Wait(0.1f);
  log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
  co_await Inner(log);
  log.push_back("outer after inner");
  bool flag = false;
  // The assignment is intended: the condition sets the flag and is true the first time it is
  // asked.
  co_await WaitUntil([&] { return flag = true; });
  log.push_back("outer end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  std::vector<std::string> log;
  auto handle = MakeHost()->StartRoutine(Outer(log));
  EXPECT_EQ(log, std::vector<std::string>{"inner start"});
  Application::StepSeconds(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner",
                                           "outer end"}));
  EXPECT_FALSE(handle.IsRunning());
}

Routine WaitTwice(std::vector<std::function<void()>>& wakes, std::vector<int64_t>& resumed) {
  for (int i = 0; i < 2; ++i) {
    // The wake function is copied out to the test, which can then call it late or more than once.
    co_await WaitForSignal([&wakes](std::function<void()> wake) { wakes.push_back(wake); });
    resumed.push_back(Time::frameCount());
  }
}

TEST_F(RoutineTest, SignalWaitGoesOnTheFrameAfterItsOwnWakeCallOnly) {
  std::vector<std::function<void()>> wakes;
  std::vector<int64_t> resumed;
  MakeHost()->StartRoutine(WaitTwice(wakes, resumed));
  Application::StepFrames(5);
  ASSERT_EQ(wakes.size(), 1u);
  EXPECT_TRUE(resumed.empty());
  const int64_t woken = Time::frameCount();
  // Called between frames, it does not resume the routine on the spot; that happens in the next
  // step.
  wakes[0]();
  Application::StepFrames(1);
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_EQ(resumed[0], woken + 1);
  // The first wait's wake call, coming again, does not end the second wait.
  ASSERT_EQ(wakes.size(), 2u);
  // Each wake function is tied to the wait that handed it out, so a stale call is ignored.
  wakes[0]();
  Application::StepFrames(5);
  EXPECT_EQ(resumed.size(), 1u);
  wakes[1]();
  Application::StepFrames(1);
  EXPECT_EQ(resumed.size(), 2u);
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
  int frames = 0;
  Host* host = MakeHost();
  auto handle = host->StartRoutine(CountFrames(frames));
  host->StopRoutine(handle);
  Application::StepFrames(3);
  // The single count was made inside StartRoutine, before the stop.
  EXPECT_EQ(frames, 1);
}

TEST_F(RoutineTest, InvokeRepeatingFollowsScaledTime) {
  int calls = 0;
  Host* host = MakeHost();
  host->InvokeRepeating([&] { ++calls; }, 1.0f, 1.0f);
  // Calls fall at 1, 2 and 3 seconds; ending at 3.5 keeps the check well away from the next one.
  Application::StepSeconds(3.5f);
  EXPECT_EQ(calls, 3);
  Time::SetTimeScale(0);
  Application::StepSeconds(5.0f);
  EXPECT_EQ(calls, 3);
}

}  // namespace

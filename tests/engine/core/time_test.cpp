#include "engine/core/time.h"

#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class TimeTest : public EngineTest {};

Routine WaitThenMark(float seconds, bool realtime, std::optional<int64_t>& doneAt) {
  co_await (realtime ? WaitRealtime(seconds) : Wait(seconds));
  doneAt = Time::frameCount();
}

// The frame at which each timed thing ends, and how far each clock moved, for a run of frames
// begun with the clocks at start.
struct ClockRun {
  std::optional<int64_t> scaledWaitDone, realtimeWaitDone, tweenDone, invokeDone;
  double scaledMoved = 0, unscaledMoved = 0, realtimeMoved = 0;
  bool everyFrameMovesEveryClock = true;
};

ClockRun RunFrom(double start) {
  Application::Shutdown();
  Time::StartClocksAt(start);
  Time::SetTimeScale(1.5f);
  ClockRun run;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  host->StartRoutine(WaitThenMark(2.0f, false, run.scaledWaitDone));
  host->StartRoutine(WaitThenMark(2.0f, true, run.realtimeWaitDone));
  host->Invoke([&run] { run.invokeDone = Time::frameCount(); }, 1.0f);
  float value = 0;
  Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
      .OnComplete([&run] { run.tweenDone = Time::frameCount(); });
  const double realtimeAtStart = Time::realtimeSinceStartup();
  for (int frame = 0; frame < 240; ++frame) {
    const double scaled = Time::time(), unscaled = Time::unscaledTime();
    const double real = Time::realtimeSinceStartup();
    Application::RunFrame(1.0f / 60.0f);
    run.everyFrameMovesEveryClock = run.everyFrameMovesEveryClock && Time::time() > scaled &&
                                    Time::unscaledTime() > unscaled &&
                                    Time::realtimeSinceStartup() > real;
  }
  run.scaledMoved = Time::time() - start;
  run.unscaledMoved = Time::unscaledTime() - start;
  run.realtimeMoved = Time::realtimeSinceStartup() - realtimeAtStart;
  return run;
}

// A process that has run for months (or the 2^19 s at which float clocks stopped at this step)
// times waits, delayed calls and tweens to the same frame as a fresh one, and its clocks still
// move every frame by the frame's step.
TEST_F(TimeTest, ClocksStartedLateTimeEverythingAsClocksStartedAtZero) {
  const ClockRun fresh = RunFrom(0);
  ASSERT_TRUE(fresh.scaledWaitDone && fresh.realtimeWaitDone && fresh.tweenDone &&
              fresh.invokeDone);
  EXPECT_NEAR(fresh.scaledMoved, 240 * 1.5 / 60, 1e-4);
  EXPECT_NEAR(fresh.unscaledMoved, 240.0 / 60, 1e-4);
  for (const double start : {524288.0, 1e7, 3e8}) {
    SCOPED_TRACE(start);
    const ClockRun late = RunFrom(start);
    EXPECT_TRUE(late.everyFrameMovesEveryClock);
    EXPECT_EQ(late.scaledWaitDone, fresh.scaledWaitDone);
    EXPECT_EQ(late.realtimeWaitDone, fresh.realtimeWaitDone);
    EXPECT_EQ(late.tweenDone, fresh.tweenDone);
    EXPECT_EQ(late.invokeDone, fresh.invokeDone);
    EXPECT_NEAR(late.scaledMoved, fresh.scaledMoved, 1e-5);
    EXPECT_NEAR(late.unscaledMoved, fresh.unscaledMoved, 1e-5);
    EXPECT_NEAR(late.realtimeMoved, fresh.realtimeMoved, 1e-5);
  }
}

TEST_F(TimeTest, ResetBringsTheClocksBackToZeroAndNegativeStartsCountAsZero) {
  Time::StartClocksAt(1e7);
  Application::RunFrame(0.5f);
  Time::Reset();
  EXPECT_EQ(Time::time(), 0.0);
  EXPECT_EQ(Time::unscaledTime(), 0.0);
  Time::StartClocksAt(-5);
  EXPECT_EQ(Time::realtimeSinceStartup(), 0.0);
}

}  // namespace

#include "engine/tween/wait_for.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_test_support.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class WaitForTest : public TweenTest {};

Routine MarkAfter(Tween tween, int64_t& frame) {
  co_await WaitFor(tween);
  frame = Time::frameCount();
}

TEST_F(WaitForTest, RoutineGoesOnInTheFrameAfterTheTweenCompletedOrWasKilled) {
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  float a = 0;
  float b = 0;
  Tween completes = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f);
  Tween killed = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f).SetLoops(-1);
  int64_t afterCompleted = 0;
  int64_t afterKilled = 0;
  host->StartRoutine(MarkAfter(completes, afterCompleted));
  host->StartRoutine(MarkAfter(killed, afterKilled));
  Application::StepFrames(10);
  killed.Kill();
  Application::StepFrames(20);
  EXPECT_EQ(afterCompleted, 0);
  EXPECT_EQ(afterKilled, 11);
  Application::StepFrames(1);
  EXPECT_EQ(afterCompleted, 31);
}

}  // namespace

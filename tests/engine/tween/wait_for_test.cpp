/*
 * Coroutines wait for a tween and note the frame in which they go on. Between them the two tests
 * cover the ways a wait can finish: the tween completes, is killed, was already over, or loses its
 * target. The exact frame matters, because a routine continues in a frame after the one that ended
 * its tween.
 */
#include "engine/tween/wait_for.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_test_support.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// Adds nothing of its own; it is a component on which routines can be started.
class Host : public Behaviour {};

class WaitForTest : public TweenTest {};

// The frame is written through a reference kept by the coroutine, so the variable must outlive the
// routine. A value of 0 means it is still waiting.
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
  // The kill came after frame 10, so that routine goes on in frame 11. The other tween completes
  // in frame 30, which is the current one, so its routine has to wait for frame 31.
  Application::StepFrames(20);
  EXPECT_EQ(afterCompleted, 0);
  EXPECT_EQ(afterKilled, 11);
  Application::StepFrames(1);
  EXPECT_EQ(afterCompleted, 31);
}

TEST_F(WaitForTest, TweenOverBeforeTheWaitOrEndedByItsTargetLetsTheRoutineGoOn) {
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  GameObject* mover = GameObject::Create("mover");
  Tween over = Tweens::LocalMove(mover->transform(), {10, 0, 0}, 0.1f);
  // Endless, so only the loss of its target can end it.
  Tween orphaned = Tweens::LocalMove(mover->transform(), {0, 10, 0}, 5).SetLoops(-1);
  Application::StepFrames(10);
  ASSERT_FALSE(over.IsActive());
  int64_t afterOver = 0;
  int64_t afterOrphaned = 0;
  host->StartRoutine(MarkAfter(over, afterOver));
  host->StartRoutine(MarkAfter(orphaned, afterOrphaned));
  const int64_t started = Time::frameCount();
  Application::StepFrames(1);
  // Waiting for a tween that is already over costs one frame, not a wait without end.
  EXPECT_EQ(afterOver, started + 1);
  EXPECT_EQ(afterOrphaned, 0);
  // The tween ends at its next step without its target, and the routine goes on after that.
  GameObject::Destroy(mover);
  // The end is tied to a range and not to one frame: it must come after the destruction and within
  // these three frames.
  Application::StepFrames(3);
  EXPECT_GT(afterOrphaned, started + 1);
  EXPECT_LE(afterOrphaned, started + 3);
}

}  // namespace

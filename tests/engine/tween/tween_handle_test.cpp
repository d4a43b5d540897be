/*
 * A tween is steered through its handle while the frame loop plays it: completed, killed, paused
 * and resumed. Each test drives a value from 0 to 10 over one second and counts completions, so a
 * jump, a stop or a callback run twice shows up in the numbers. The last test uses handles that
 * refer to no live tween.
 */
#include "engine/tween/tween_handle.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_test_support.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

class TweenHandleTest : public TweenTest {
 protected:
  // The value and the counter are captured by reference, so both must outlive the tween or at
  // least its last step.
  Tween MakeCounted(float& value, int& completions, float delay = 0) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 10, 1)
        .SetDelay(delay)
        .OnComplete([&completions] { ++completions; });
  }
};

TEST_F(TweenHandleTest, CompleteJumpsToTheEndAndRunsOnCompleteUnlessToldNot) {
  for (const bool withCallbacks : {true, false}) {
    // With a delay of 5 the tween is still waiting when Complete is called, and it must reach its
    // end from there too.
    for (const float delay : {0.0f, 5.0f}) {
      Application::Shutdown();
      float value = 0;
      int completions = 0;
      Tween tween = MakeCounted(value, completions, delay);
      PlaySeconds(0.25f);
      tween.Complete(withCallbacks);
      EXPECT_EQ(value, 10) << withCallbacks << delay;
      EXPECT_EQ(completions, withCallbacks ? 1 : 0) << delay;
      EXPECT_FALSE(tween.IsActive());
      // More frames must not complete it a second time.
      PlaySeconds(1);
      EXPECT_EQ(completions, withCallbacks ? 1 : 0) << delay;
    }
  }
}

TEST_F(TweenHandleTest, KillStopsWhereItIsWithoutCallbacks) {
  float value = 0;
  int completions = 0;
  int updates = 0;
  Tween tween = MakeCounted(value, completions).OnUpdate([&] { ++updates; });
  PlaySeconds(0.5f);
  const float stoppedAt = value;
  const int updatesBefore = updates;
  tween.Kill();
  PlaySeconds(1);
  EXPECT_GT(stoppedAt, 0);
  EXPECT_EQ(value, stoppedAt);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenHandleTest, PauseHoldsTheTweenUntilPlay) {
  float value = 0;
  int completions = 0;
  Tween tween = MakeCounted(value, completions);
  PlaySeconds(0.5f);
  tween.Pause();
  // Read after Pause, so movement in any later frame would show.
  const float pausedAt = value;
  PlaySeconds(2);
  EXPECT_EQ(value, pausedAt);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  EXPECT_TRUE(tween.IsPlaying());
  // The two paused seconds do not count: half a second was played before, and the other half
  // finishes the tween.
  PlaySeconds(0.5f);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenHandleTest, CompleteLeavesATweenLoopingForeverPlaying) {
  float value = 0;
  int completions = 0;
  // An endless tween has no final value to jump to, so Complete must neither stop it nor run its
  // callback.
  Tween tween = MakeCounted(value, completions).SetLoops(-1);
  PlaySeconds(0.5f);
  tween.Complete();
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenHandleTest, EmptyAndExpiredHandlesReadAsInactive) {
  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  empty.Kill();
  empty.Complete();
  float value = 0;
  int completions = 0;
  Tween tween = MakeCounted(value, completions);
  Tween copy = tween;
  EXPECT_EQ(copy, tween);
  Application::Shutdown();
  EXPECT_FALSE(copy.IsActive());
  // On an expired handle the chained setters can still be called, and Complete runs nothing.
  copy.SetDelay(1).SetLoops(2).Complete();
  EXPECT_EQ(completions, 0);
}

}  // namespace

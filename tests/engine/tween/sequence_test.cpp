/*
 * Sequences are assembled from tweens, callbacks and pauses, then played by stepping the frame
 * loop, and their effect is read from the fixture's values and log. The values show where on the
 * timeline each tween lies, while the log shows which callbacks ran and in what order. The tests
 * also cover a frame longer than the whole sequence, loops, nesting, ownership of nested tweens,
 * delay, unscaled time and targets that are destroyed midway.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_test_support.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

class TweenSequence : public TweenTest {
 protected:
  // A linear 0 -> end tween of a float owned by the fixture.
  Tween Value(int index, float end, float duration) {
    // A lambda that captures a reference by reference is bound to the array element, so both
    // lambdas stay valid after this method returns, for as long as the fixture lives.
    float& v = values[index];
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
  float values[4] = {};
  std::vector<std::string> log;
};

TEST_F(TweenSequence, LongFrameStillFiresEveryCallbackOnce) {
  Transform* t = MakeTransform();
  Sequence::Create()
      .Append(Tweens::LocalMove(t, {4, 0, 0}, 0.5f))
      .AppendCallback([&] { log.push_back("moved " + std::to_string(t->localPosition().x)); })
      .Append(Tweens::Scale(t, 2.0f, 0.5f))
      .Join(Value(0, 3, 0.25f).OnComplete([&] { log.push_back("joined"); }))
      .Insert(0.25f, Value(1, 5, 1))
      .AppendCallback([&] { log.push_back("scaled " + std::to_string(t->localScale().x)); })
      .AppendInterval(0.2f)
      .AppendCallback([&] { log.push_back("waited"); })
      .OnComplete([&] { log.push_back("done"); });
  // One frame of 10 seconds covers the whole timeline, so the callbacks have to run in timeline
  // order within it. The numbers they log show that the tween before each one had already reached
  // its end.
  Application::RunFrame(10);
  EXPECT_EQ(log, (std::vector<std::string>{"moved 4.000000", "joined", "scaled 2.000000", "waited",
                                           "done"}));
  EXPECT_EQ(t->localPosition(), glm::vec3(4, 0, 0));
  EXPECT_EQ(t->localScale(), glm::vec3(2));
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(values[1], 5);
  EXPECT_EQ(TweenManager::Count(), 0u);
}

TEST_F(TweenSequence, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
  Sequence sequence = Sequence::Create()
                          .Append(Value(0, 1, 1))
                          .Join(Value(1, 1, 0.5f))
                          .Append(Value(2, 1, 1))
                          .Insert(0.5f, Value(3, 1, 1));
  // The tweens lie at 0 to 1, 0 to 0.5, 1 to 2 and 0.5 to 1.5 seconds. At 0.5 the first is
  // halfway, the second is done and the fourth is only starting.
  PlaySeconds(0.5f);
  EXPECT_NEAR(values[0], 0.5f, 1e-3f);
  EXPECT_EQ(values[1], 1);
  EXPECT_EQ(values[2], 0);
  EXPECT_NEAR(values[3], 0, 1e-3f);
  // At 1.5 seconds the third tween is halfway and the inserted one has just ended, but the
  // sequence lasts until the third ends at 2.
  PlaySeconds(1);
  EXPECT_EQ(values[0], 1);
  EXPECT_NEAR(values[2], 0.5f, 1e-3f);
  EXPECT_EQ(values[3], 1);
  EXPECT_TRUE(sequence.IsActive());
  PlaySeconds(0.5f);
  EXPECT_EQ(values[2], 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, LoopsReplayCallbacksAndRestartTweensFromTheirStart) {
  int completions = 0;
  Sequence::Create()
      .AppendCallback([&] { log.push_back("start " + std::to_string(values[0])); })
      .Append(Value(0, 1, 0.5f))
      .AppendCallback([&] { log.push_back("end " + std::to_string(values[0])); })
      .SetLoops(3)
      .OnComplete([&] { ++completions; });
  // A loop takes 0.5 seconds, so 0.75 is the middle of the second one.
  PlaySeconds(0.75f);
  EXPECT_NEAR(values[0], 0.5f, 1e-3f);
  // The rest of the second loop and the whole third one fall into a single frame. Each "start"
  // entry must still read 0, so the value has to be put back before the callbacks of the new loop
  // run.
  Application::RunFrame(5);
  EXPECT_EQ(log, (std::vector<std::string>{"start 0.000000", "end 1.000000", "start 0.000000",
                                           "end 1.000000", "start 0.000000", "end 1.000000"}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequence, NestedSequencePlaysInsideItsParent) {
  Sequence inner =
      Sequence::Create().Append(Value(0, 1, 0.5f)).AppendCallback([&] { log.push_back("inner"); });
  Sequence::Create().AppendInterval(0.5f).Append(inner).AppendCallback(
      [&] { log.push_back("outer"); });
  // The inner sequence begins after the 0.5 second interval, so at 0.75 its own tween is halfway
  // and its callback is still to come.
  PlaySeconds(0.75f);
  EXPECT_NEAR(values[0], 0.5f, 1e-3f);
  EXPECT_TRUE(log.empty());
  // Both callbacks are due at 1 second, and the inner one must run before the outer one.
  PlaySeconds(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, OwnsItsTweensWhoseHandlesOnlyObserve) {
  Tween nested = Value(0, 1, 1);
  Tween late = Value(1, 1, 1);
  // Once appended, the nested tween no longer counts as one of the manager's own.
  Sequence sequence = Sequence::Create().Append(nested);
  EXPECT_EQ(TweenManager::Count(), 2u);  // the sequence and late
  Application::StepFrames(1);
  // Too late to nest a tween that has played; too late to kill a nested one on its own.
  Log::Capture capture;
  sequence.Append(late);
  EXPECT_TRUE(capture.Contains("[error] Sequence:"));
  // The kill must have no effect: values[0] still reaches 1 below. The refused append leaves late
  // playing by itself, and the sequence keeps its length of one second.
  nested.Kill();
  PlaySeconds(1);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, DelayAndTimeModeApplyToTheWholeSequence) {
  Sequence::Create()
      .Append(Value(0, 1, 0.5f))
      .AppendCallback([&] { log.push_back("done"); })
      .SetDelay(0.5f)
      .SetUpdate(true);
  // With scaled time stopped, the delay and the nested tween can only advance on unscaled time.
  Time::SetTimeScale(0);
  // The delay of 0.5 seconds is 30 frames, so after 29 nothing may have moved.
  Application::StepFrames(29);
  EXPECT_EQ(values[0], 0);
  Application::StepFrames(1);
  PlaySeconds(0.5f);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(TweenSequence, EndsQuietlyWhenItsTargetDiesAndSkipsNestedTweensOnDeadTargets) {
  Transform* gone = MakeTransform();
  Transform* owner = MakeTransform();
  // The tween on the destroyed target is skipped, but its neighbour and the callback after it
  // still run. The second sequence has its own target destroyed, so it ends as a whole before its
  // callback is due.
  Sequence::Create()
      .Append(Tweens::LocalMove(gone, {1, 0, 0}, 0.5f))
      .Join(Value(0, 1, 0.5f))
      .AppendCallback([&] { log.push_back("after move"); });
  Sequence::Create()
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("never"); })
      .SetTarget(owner);
  PlaySeconds(0.25f);
  GameObject::Destroy(gone->gameObject());
  GameObject::Destroy(owner->gameObject());
  PlaySeconds(0.5f);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(log, std::vector<std::string>{"after move"});
}

}  // namespace

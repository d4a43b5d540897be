/*
 * Tweens are controlled in bulk, either by the target they belong to or all at once, and the
 * manager's return values and count are checked against what happened to them. Sequences count as
 * one tween, and what is nested in them is not counted. Two tests change the set of tweens from
 * inside a callback, by killing all of them or by creating a new one, which must not disturb the
 * pass that is running.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_test_support.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

class TweenManagerTest : public TweenTest {};

TEST_F(TweenManagerTest, CompleteAndKillByTargetReachOnlyThatTargetsTweens) {
  struct Case {
    bool kill;
    bool withCallbacks;
    glm::vec3 expectedA;
    int expectedCalls;
  };
  // Complete by target: end value, callbacks on request. Kill: where it is, no callbacks.
  for (const Case& c : {Case{false, true, {10, 0, 0}, 2}, Case{false, false, {10, 0, 0}, 0},
                        Case{true, false, {0, 0, 0}, 0}}) {
    Application::Shutdown();
    Transform* a = MakeTransform();
    Transform* b = MakeTransform();
    int calls = 0;
    // After half a second both tweens on a are still in their delay of one second. Complete
    // therefore has to jump from the untouched start to the end, and Kill has to leave the
    // position at 0.
    Tweens::LocalMove(a, {10, 0, 0}, 1).SetDelay(1).OnComplete([&] { ++calls; });
    Tweens::Scale(a, 3.0f, 1).SetDelay(1).OnComplete([&] { ++calls; });
    // A tween on another target, there to show that neither call reaches beyond a.
    Tween other = Tweens::LocalMove(b, {10, 0, 0}, 1);
    PlaySeconds(0.5f);
    const int affected =
        c.kill ? TweenManager::Kill(a) : TweenManager::Complete(a, c.withCallbacks);
    EXPECT_EQ(affected, 2);
    EXPECT_FALSE(TweenManager::IsTweening(a));
    EXPECT_EQ(a->localPosition(), c.expectedA);
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_TRUE(TweenManager::IsTweening(b));
  }
}

TEST_F(TweenManagerTest, ControlByTargetFollowsSetTargetAndSurvivesCallbacksThatEndEverything) {
  Transform* a = MakeTransform();
  Transform* b = MakeTransform();
  float value = 0;
  // The second SetTarget replaces the first, so the tween is found under b and no longer under a.
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetTarget(a).SetTarget(b);
  EXPECT_FALSE(TweenManager::IsTweening(a));
  EXPECT_EQ(TweenManager::Complete(a), 0);
  EXPECT_EQ(TweenManager::Complete(b), 1);
  EXPECT_EQ(value, 1.0f);

  // The first completion ends every other tween on the same target, and frees them.
  int laterCalls = 0;
  Tweens::LocalMove(a, {10, 0, 0}, 1).OnComplete([] { TweenManager::KillAll(); });
  Tweens::Scale(a, 2.0f, 1).OnComplete([&] { ++laterCalls; });
  // Two tweens share the target, but the callback of the first kills the second before its turn,
  // so only one is counted and laterCalls stays 0.
  EXPECT_EQ(TweenManager::Complete(a), 1);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_FALSE(TweenManager::IsTweening(a));
  EXPECT_EQ(TweenManager::Count(), 0u);
}

TEST_F(TweenManagerTest, CompleteAllRunsEachOnCompleteButSkipsCallbacksInsideSequences) {
  Transform* t = MakeTransform();
  std::vector<std::string> log;
  float value = 0;
  Tweens::LocalMove(t, {5, 0, 0}, 1).OnComplete([&] { log.push_back("move"); });
  Tween nested =
      Tweens::To([&] { return value; }, [&](float v) { value = v; }, 2, 1).OnComplete([&] {
        log.push_back("nested");
      });
  Sequence::Create()
      .AppendCallback([&] { log.push_back("start"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("inside"); })
      .Append(nested)
      .OnComplete([&] { log.push_back("sequence"); });
  Tween endless = Tweens::Scale(t, 2.0f, 1).SetLoops(-1);
  // One frame is enough for the callback at time 0 to run, so "start" is logged by normal play and
  // not by CompleteAll.
  Application::StepFrames(1);
  // The move and the sequence are counted; the nested tween belongs to the sequence, and the
  // endless one cannot be completed. The nested value still reaches 2, though "inside" and
  // "nested" are not logged.
  EXPECT_EQ(TweenManager::CompleteAll(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "move", "sequence"}));
  EXPECT_EQ(t->localPosition(), glm::vec3(5, 0, 0));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_EQ(TweenManager::Count(), 1u);
}

TEST_F(TweenManagerTest, TweenMadeDuringTheUpdatePlaysFromTheNextFrame) {
  float first = 0;
  float second = 0;
  int secondWrites = 0;
  // Declared outside the callback so that the new tween can be watched after the callback has
  // returned.
  Tween follow;
  Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1, 0.5f).OnComplete([&] {
    follow = Tweens::To([&] { return second; },
                        [&](float v) {
                          second = v;
                          ++secondWrites;
                        },
                        1, 0.5f);
  });
  // The first tween completes on frame 30 and creates the second during that update, which must
  // not step it yet.
  PlaySeconds(0.5f);
  EXPECT_TRUE(follow.IsActive());
  EXPECT_EQ(secondWrites, 0);
  // The new tween gets its full 30 frames, counted from the one after its creation: still active
  // after 29, over after 30, with one write in each.
  Application::StepFrames(29);
  EXPECT_TRUE(follow.IsActive());
  Application::StepFrames(1);
  EXPECT_FALSE(follow.IsActive());
  EXPECT_EQ(secondWrites, 30);
}

TEST_F(TweenManagerTest, KillAllStopsEveryTweenWithoutCallbacks) {
  int calls = 0;
  float value = 0;
  for (int i = 0; i < 3; ++i) {
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1).OnComplete([&] {
      ++calls;
    });
  }
  // With the sequence, four tweens are alive: its interval and callback do not add to the count.
  Sequence::Create().AppendInterval(0.1f).AppendCallback([&] { ++calls; });
  EXPECT_EQ(TweenManager::KillAll(), 4);
  PlaySeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(TweenManager::Count(), 0u);
}

}  // namespace

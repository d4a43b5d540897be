/*
 * Checks how events, the subscriptions they hand out and ActionList behave when listeners change
 * the list while it is being called. Callbacks log names into a local list, so one comparison
 * covers both who ran and in what order. An event honours removals at once, even within the emit
 * in progress, and holds additions back to the next. A subscription ends its listener when reset,
 * destroyed or assigned over, and may outlive its event.
 */
#include "engine/core/event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

TEST(Event, CallsListenersInTheOrderTheySubscribedWithTheArguments) {
  Event<int, const std::string&> event;
  Calls calls;
  Subscription a = event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  Subscription b = event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  Subscription c = event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("c" + std::to_string(n) + s); });
  event.Invoke(1, "x");
  b.Reset();
  event.Invoke(2, "y");
  EXPECT_EQ(calls, (Calls{"a1x", "b1x", "c1x", "a2y", "c2y"}));
  EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(Event, AListenerAddedDuringAnEmitWaitsForTheNextOne) {
  Event<> event;
  Calls calls;
  std::optional<Subscription> late;
  Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    // Subscribes on the first call only. Doing it on each would end the old late listener before
    // its turn, and it would never run.
    if (!late) late = event.Subscribe([&] { calls.push_back("late"); });
  });
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"first"}));
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"first", "first", "late"}));
}

TEST(Event, AListenerRemovedDuringAnEmitIsSkippedAndNeverCalledAgain) {
  Event<> event;
  Calls calls;
  Subscription second;
  Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    second.Reset();
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  Subscription third = event.Subscribe([&] { calls.push_back("third"); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"first", "third", "first", "third"}));
  EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(Event, ClearingDuringAnEmitSkipsEveryListenerStillToCome) {
  Event<> event;
  Calls calls;
  Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    event.Clear();
  });
  Subscription second = event.Subscribe([&] { calls.push_back("second"); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (Calls{"first"}));
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ARemovalInsideANestedEmitHoldsForTheOuterOne) {
  Event<int> event;
  Calls calls;
  Subscription last;
  Subscription first = event.Subscribe([&](int depth) {
    calls.push_back("first" + std::to_string(depth));
    if (depth == 0) event.Invoke(1);
    // The inner emit removes last before its turn there, and the outer emit, already under way,
    // must skip it too. The reset repeated at depth 0 has no effect.
    last.Reset();
  });
  last = event.Subscribe([&](int depth) { calls.push_back("last" + std::to_string(depth)); });
  event.Invoke(0);
  EXPECT_EQ(calls, (Calls{"first0", "first1"}));
}

// A view that closes itself in answer to the event: its subscription dies inside its own
// callback.
struct ClosingView {
  Subscription subscription;
};

TEST(Event, ASubscriptionDestroyedInsideItsOwnCallbackEndsCleanly) {
  Event<> event;
  auto view = std::make_unique<ClosingView>();
  int viewCalls = 0;
  int others = 0;
  view->subscription = event.Subscribe([&] {
    ++viewCalls;
    // Destroys the view and with it the subscription of the callback now running, so the callable
    // has to stay alive until it returns. The second emit then reaches only the other listener.
    view.reset();
  });
  Subscription other = event.Subscribe([&] { ++others; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(viewCalls, 1);
  EXPECT_EQ(others, 2);
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, ADestroyedEventLeavesItsSubscriptionsSafeToEnd) {
  Subscription kept;
  Subscription moved;
  {
    Event<> event;
    kept = event.Subscribe([] {});
    Subscription source = event.Subscribe([] {});
    moved = std::move(source);
    EXPECT_FALSE(source.Active());
  }
  // Active tells whether the subscription was reset or moved from, not whether its event still
  // exists.
  EXPECT_TRUE(kept.Active());
  kept.Reset();
  EXPECT_FALSE(kept.Active());
  // Destroyed at the end of the test with nothing left to unsubscribe from.
  EXPECT_TRUE(moved.Active());
}

TEST(Event, AnEventDestroyedByItsOwnListenerFinishesTheEmitSafely) {
  auto event = std::make_unique<Event<>>();
  Calls calls;
  Subscription first = event->Subscribe([&] {
    calls.push_back("first");
    // Unlike Clear, destroying the event does not skip the listeners still to come.
    event.reset();
  });
  Subscription second = event->Subscribe([&] { calls.push_back("second"); });
  event->Invoke();
  // The listeners of the emit's snapshot still run; nothing touches the freed event.
  EXPECT_EQ(calls, (Calls{"first", "second"}));
  EXPECT_EQ(event, nullptr);
}

TEST(Subscription, AssigningOverASubscriptionEndsTheOldOne) {
  Event<> event;
  int oldCalls = 0;
  int newCalls = 0;
  Subscription subscription = event.Subscribe([&] { ++oldCalls; });
  // The new listener is subscribed before the assignment ends the old one, so for a moment the
  // event has both.
  subscription = event.Subscribe([&] { ++newCalls; });
  event.Invoke();
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(ActionList, AListenerRewiringTheListDuringAPressTakesEffectFromTheNextPress) {
  ActionList presses;
  Calls calls;
  presses.AddListener([&] {
    calls.push_back("old");
    // Unlike with Event, removal here leaves the press in progress alone: second still runs, and
    // only the next press sees the new list.
    presses.RemoveAllListeners();
    presses.AddListener([&] { calls.push_back("new"); });
  });
  presses.AddListener([&] { calls.push_back("second"); });
  presses.Invoke();
  presses.Invoke();
  EXPECT_EQ(calls, (Calls{"old", "second", "new"}));
}

}  // namespace
}  // namespace engine

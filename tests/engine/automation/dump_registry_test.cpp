/*
 * Checks a registry that builds one JSON object from named callbacks, each registered for as long
 * as its subscription lives. The registry is shared by all callers, so the exact dumps expected
 * here rely on each test ending its subscriptions before the next one starts.
 */
#include "engine/automation/dump_registry.h"

#include <optional>

#include <gtest/gtest.h>

namespace engine {
namespace {

nlohmann::ordered_json Value(int n) {
  return nlohmann::ordered_json(n);
}

TEST(DumpRegistry, CollectsMembersInRegistrationOrderWhileTheirSubscriptionsLive) {
  auto coins = DumpRegistry::Add("coins", [] { return Value(5); });
  std::optional<Subscription> save = DumpRegistry::Add("save", [] { return Value(1); });
  auto level = DumpRegistry::Add("level", [] { return Value(3); });
  EXPECT_EQ(DumpRegistry::Collect().dump(), R"({"coins":5,"save":1,"level":3})");
  save.reset();
  EXPECT_EQ(DumpRegistry::Collect().dump(), R"({"coins":5,"level":3})");
}

TEST(DumpRegistry, ANewMemberUnderATakenNameReplacesTheOldOneForGood) {
  auto first = DumpRegistry::Add("save", [] { return Value(1); });
  auto second = DumpRegistry::Add("save", [] { return Value(2); });
  EXPECT_EQ(DumpRegistry::Collect().dump(), R"({"save":2})");
  // The replaced member's subscription must not take the new member with it.
  first.Reset();
  EXPECT_EQ(DumpRegistry::Collect().dump(), R"({"save":2})");
  second.Reset();
  EXPECT_EQ(DumpRegistry::Collect().dump(), "{}");
}

TEST(DumpRegistry, AMemberMayUnregisterItselfWhileBeingCollected) {
  std::optional<Subscription> once;
  // The callback ends its own registration while it is still running. Its value must still reach
  // the dump being built, and only later dumps leave it out.
  once = DumpRegistry::Add("once", [&] {
    once.reset();
    return Value(9);
  });
  EXPECT_EQ(DumpRegistry::Collect().dump(), R"({"once":9})");
  EXPECT_EQ(DumpRegistry::Collect().dump(), "{}");
}

}  // namespace
}  // namespace engine

/*
 * Checks the stateless helpers: short number notation, level progressions, nearest-object search,
 * random sign and deleting children. Number formatting depends on the current culture, which
 * TearDown resets so that no later test inherits it. The object helpers are tried on real scene
 * objects, some destroyed beforehand, with frames stepped where destruction has to take effect.
 */
#include "game/core/helper.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/culture.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "game/core/calculation_info.h"

namespace game {
namespace {

class HelperTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  void TearDown() override {
    engine::Culture::ResetCurrent();
    engine::Application::Shutdown();
  }

  static engine::Transform* At(const std::string& name, glm::vec3 position) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    t->SetPosition(position);
    return t;
  }
};

TEST_F(HelperTest, FormatNumberUsesTheShortNotationOfTheCurrentCulture) {
  struct Case {
    const char* culture;
    double number;
    const char* text;
  };
  // The suffix follows from the count of whole digits before any rounding: 12345678901 has eleven,
  // so it is divided by 1e9 and shown as 12.35b. Even thousands drop their decimals ("1k"), but a
  // million keeps them ("1.00m"). Negative numbers are never shortened, and values below 1000 are
  // rounded to a whole number. Past the last suffix the quotient just grows: 1e60 / 1e49 = 1e11.
  const Case cases[] = {
      {"en-US", 999, "999"},
      {"en-US", 1000, "1k"},
      {"en-US", 1500, "1.50k"},
      // Six digits stay "k" although the quotient rounds up to 1000.00.
      {"en-US", 999999, "1000.00k"},
      {"en-US", 1000000, "1.00m"},
      {"en-US", 12345678901, "12.35b"},
      {"en-US", 0, "0"},
      {"en-US", -2500, "-2500"},
      {"en-US", 0.6, "1"},
      {"de-DE", 1500, "1,50k"},
      {"de-DE", 12345678901, "12,35b"},
      {"de-DE", 2000, "2k"},
      // The uneven top of the table: "TD" to 46 digits, "qc" from 47 to 49, then "QC" for ever.
      {"en-US", 1e45, "1000.00TD"},
      {"en-US", 1e46, "1.00qc"},
      {"en-US", 1e48, "100.00qc"},
      {"en-US", 1e49, "1.00QC"},
      {"de-DE", 1e60, "100000000000,00QC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.culture << " " << c.number);
    ASSERT_TRUE(engine::Culture::SetCurrent(c.culture).Ok());
    EXPECT_EQ(Helper::FormatNumber(c.number), c.text);
  }
}

TEST_F(HelperTest, CalculateAmountEvaluatesEachProgressionType) {
  using Type = ProgressionCalculateType;
  struct Case {
    int lvl;
    CalculationInfo info;
    double amount;
  };
  // Level 1 gives the start value itself, so the step applies lvl - 1 times: 10 + 2 * 5 = 20 at
  // level 3, and 10 * 2^3 = 80 at level 4. A type outside the enum gives 0.
  const Case cases[] = {
      {1, {10, 5, Type::Arithmetic}, 10},
      {1, {10, 2, Type::Geometric}, 10},
      {3, {10, 5, Type::Arithmetic}, 20},
      {4, {10, 2, Type::Geometric}, 80},
      // Single precision: 0.1f + 0.2f rounds to 0.3f, not to the double sum of the two.
      {2, {0.1f, 0.2f, Type::Arithmetic}, static_cast<double>(0.3f)},
      // Double precision: the float powers would give 12.100000381…
      {3, {10, 1.1f, Type::Geometric}, 12.10000052452088},
      {3, {10, 5, static_cast<Type>(7)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.lvl << " start " << c.info.StartValue);
    // Allows only a few units in the last place of a double, tight enough to tell single from
    // double precision in the two cases marked above.
    EXPECT_DOUBLE_EQ(Helper::CalculateAmount(c.lvl, c.info), c.amount);
  }
}

TEST_F(HelperTest, NearestTransformSkipsAbsentAndDestroyedEntriesAndKeepsTheEarliestOfATie) {
  engine::Transform* center = At("center", {0, 0, 0});
  const engine::Ref<engine::Transform> gone = At("gone", {0.5f, 0, 0});
  engine::Transform* first = At("first", {0, 3, 0});
  engine::Transform* tied = At("tied", {3, 0, 0});
  // Nearer on the plane, farther in three dimensions.
  engine::Transform* deep = At("deep", {0, 1, 4});
  engine::GameObject::Destroy(gone->gameObject());
  // Until this frame has ended the Ref still points to a live object; afterwards it is null, like
  // the absent entry.
  engine::Application::StepFrames(1);

  using Transforms = std::vector<engine::Ref<engine::Transform>>;
  EXPECT_EQ(Helper::GetNearestObject(Transforms{nullptr, gone, deep, first, tied}, center), first);
  // The same pair in reverse order gives the other winner, so position in the list decides a tie.
  // A list with no live entry gives null.
  EXPECT_EQ(Helper::GetNearestObject(Transforms{tied, first}, center), tied);
  EXPECT_EQ(Helper::GetNearestObject(Transforms{nullptr, gone}, center), nullptr);
  EXPECT_EQ(Helper::GetNearestObject(Transforms{}, center), nullptr);
}

TEST_F(HelperTest, NearestColliderFollowsTheSameRules) {
  auto collider = [](const std::string& name, glm::vec3 position) {
    engine::Transform* t = At(name, position);
    return t->gameObject()->AddComponent<engine::CircleCollider2D>();
  };
  engine::Transform* center = At("center", {0, 0, 0});
  const engine::Ref<engine::Collider2D> gone = collider("gone", {1, 0, 0});
  engine::CircleCollider2D* first = collider("first", {0, 2, 0});
  engine::CircleCollider2D* tied = collider("tied", {-2, 0, 0});
  // At distance 1 this one would beat both others at distance 2 if destroyed entries were still
  // considered.
  engine::GameObject::Destroy(gone->gameObject());
  engine::Application::StepFrames(1);

  const std::vector<engine::Ref<engine::Collider2D>> entries{gone, first, tied};
  EXPECT_EQ(Helper::GetNearestObject(entries, center), first);
}

TEST_F(HelperTest, RandSignGivesBothSignsAndNothingElse) {
  // The fixed seed makes the 200 draws repeat from run to run. The set keeps one of each value, so
  // a 0 would stand out as a third element.
  engine::Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Helper::RandSign());
  EXPECT_EQ(seen, (std::set<int>{-1, 1}));
}

TEST_F(HelperTest, DeleteChildrenRemovesThemAtTheEndOfTheFrame) {
  engine::Transform* parent = engine::GameObject::Create("parent")->transform();
  // Held as Refs because both objects are gone by the end of the test, when plain pointers would
  // dangle.
  engine::Ref<engine::GameObject> a = engine::GameObject::Create("a", parent);
  engine::Ref<engine::GameObject> b = engine::GameObject::Create("b", parent);

  Helper::DeleteChildren(parent);
  // The children stay attached until the frame ends, so code that refills the parent in the same
  // frame still counts the old ones.
  EXPECT_EQ(parent->childCount(), 2);
  EXPECT_TRUE(a->IsDestroying() && b->IsDestroying());

  engine::Application::StepFrames(1);
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_FALSE(a || b);
  EXPECT_FALSE(parent->gameObject()->IsDestroying());
}

}  // namespace
}  // namespace game

#include "game/combat/target_index.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "game/core/helper.h"

namespace game {
namespace {

using TargetList = TargetIndex::TargetList;

struct Battle {
  unsigned seed;
  int targets;
  // Positions are whole multiples of this, so many targets are exactly as near as others.
  float grid;
  // Shares of the entries destroyed before and after the index is built.
  float destroyedBefore;
  float destroyedAfter;
};

class TargetIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::Shutdown(); }
  void TearDown() override { engine::Application::Shutdown(); }

  static glm::vec3 RandomPoint(float grid) {
    // Four lanes across the battlefield, a little spread; z as a spawn offset leaves it.
    const float lane = 300.0f + 100.0f * static_cast<float>(engine::Random::Range(0, 4));
    const glm::vec3 p{engine::Random::Range(170.0f, 1750.0f),
                      lane + engine::Random::Range(-40.0f, 40.0f),
                      static_cast<float>(engine::Random::Range(-1, 2))};
    return glm::round(p / grid) * grid;
  }

  TargetList BuildTargets(const Battle& battle) {
    TargetList list;
    for (int i = 0; i < battle.targets; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Target");
      object->transform()->SetPosition(RandomPoint(battle.grid));
      list.emplace_back(object->transform());
    }
    // An absent entry as well.
    list.insert(list.begin() + static_cast<long>(list.size() / 2),
                engine::Ref<engine::Transform>());
    return list;
  }

  static void DestroySome(const TargetList& list, float share) {
    for (const auto& entry : list)
      if (entry && engine::Random::Value() < share)
        engine::GameObject::Destroy(entry->gameObject());
    engine::Application::StepFrames(1);
  }

  // Entries other than pick exactly as far from point as pick is.
  static int OthersAsNear(const TargetList& list, const engine::Transform* pick, glm::vec3 point) {
    const float best = glm::distance(point, pick->position());
    int count = 0;
    for (const auto& entry : list) {
      if (entry && entry.Get() != pick && glm::distance(point, entry->position()) == best) ++count;
    }
    return count;
  }

  // A transform outside every list, somewhere on the field.
  engine::Transform* Stray(float grid) {
    if (!stray) stray = engine::GameObject::Create("Stray")->transform();
    stray->SetPosition(RandomPoint(grid));
    return stray;
  }

  engine::Transform* Probe() {
    if (!probe) probe = engine::GameObject::Create("Probe")->transform();
    return probe;
  }

  engine::Transform* probe = nullptr;
  engine::Transform* stray = nullptr;
};

TEST_F(TargetIndexTest, PicksWhatTheBruteForceSearchPicks) {
  const Battle battles[] = {
      {1, 1, 1, 0, 0},          {2, 7, 100, 0, 0},       {3, 60, 50, 0.2f, 0.2f},
      {4, 300, 10, 0.1f, 0.3f}, {5, 800, 5, 0.3f, 0.1f}, {6, 2000, 20, 0.05f, 0.05f},
      {7, 40, 200, 0.9f, 0.5f},
  };
  for (const Battle& battle : battles) {
    engine::Random::Seed(battle.seed);
    const TargetList list = BuildTargets(battle);
    DestroySome(list, battle.destroyedBefore);
    TargetIndex index;
    index.Rebuild(list);
    DestroySome(list, battle.destroyedAfter);

    int ties = 0;
    for (int q = 0; q < 400; ++q) {
      // Half of the searches stand exactly on a target's spot or on the grid.
      const engine::Transform* on =
          list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Get();
      Probe()->SetPosition(q % 2 == 0 && on ? on->position() : RandomPoint(battle.grid));
      const engine::Transform* expected = Helper::GetNearestObject(list, Probe());
      ASSERT_EQ(index.Nearest(Probe()), expected) << "seed " << battle.seed << ", search " << q;
      // A guess at the answer, which may be wrong, gone, or not in the list at all.
      const engine::Transform* hint =
          list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Get();
      const engine::Transform* guesses[] = {expected, hint, Stray(battle.grid)};
      for (const engine::Transform* guess : guesses)
        ASSERT_EQ(index.Nearest(Probe(), guess), expected)
            << "seed " << battle.seed << ", search " << q << ", hinted";
      if (!expected) continue;
      ties += OthersAsNear(list, expected, Probe()->position());
    }
    if (battle.targets >= 300) {
      EXPECT_GT(ties, 0) << "seed " << battle.seed << " tested no tie";
    }
    DestroySome(list, 1);
  }
}

TEST_F(TargetIndexTest, SearchersThatRememberPickWhatTheBruteForcePicksAsTheBattleMoves) {
  struct Case {
    unsigned seed;
    int targets;
    float grid;
    // Shares of the targets that move each frame, and of the searchers.
    float movingTargets;
    float movingSearchers;
  };
  const Case cases[] = {
      {21, 40, 10, 0.1f, 0.1f}, {22, 400, 5, 0.05f, 0.2f}, {23, 1000, 20, 0.2f, 0.05f},
      {24, 200, 1, 0.5f, 0.5f}, {25, 60, 100, 0.0f, 0.0f},
  };
  constexpr int kSearchers = 120;
  constexpr int kFrames = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed);
    engine::Random::Seed(c.seed);
    TargetList list = BuildTargets({c.seed, c.targets, c.grid, 0, 0});
    std::vector<engine::Transform*> searchers;
    for (int i = 0; i < kSearchers; ++i) {
      searchers.push_back(engine::GameObject::Create("Searcher")->transform());
      searchers.back()->SetPosition(RandomPoint(c.grid));
    }
    std::vector<TargetIndex::Memory> memories(kSearchers);
    TargetIndex index;
    int ties = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      for (const auto& entry : list)
        if (entry && engine::Random::Value() < c.movingTargets)
          entry->SetPosition(RandomPoint(c.grid));
      for (engine::Transform* searcher : searchers)
        if (engine::Random::Value() < c.movingSearchers) searcher->SetPosition(RandomPoint(c.grid));
      // Now and then a target dies (leaving the list or only its object), and one comes, also
      // onto the very spot of a searcher.
      if (frame % 3 == 1 && list.size() > 2) {
        const auto at = static_cast<long>(engine::Random::Range(0, static_cast<int>(list.size())));
        list.erase(list.begin() + at);
      }
      if (frame % 4 == 2) DestroySome(list, 0.05f);
      if (frame % 2 == 0) {
        engine::GameObject* born = engine::GameObject::Create("Target");
        born->transform()->SetPosition(
            searchers[static_cast<size_t>(frame) % searchers.size()]->position());
        list.emplace_back(born->transform());
      }
      index.Rebuild(list);
      for (int i = 0; i < kSearchers; ++i) {
        // Some searchers skip a frame; their memory is then two snapshots old.
        if ((i + frame) % 7 == 0) continue;
        const engine::Transform* expected = Helper::GetNearestObject(list, searchers[i]);
        ASSERT_EQ(index.Nearest(searchers[i], nullptr, &memories[i]), expected) << "searcher " << i;
        if (expected) ties += OthersAsNear(list, expected, searchers[i]->position());
      }
    }
    if (c.grid <= 5) {
      EXPECT_GT(ties, 0) << "no tie tested";
    }
    // A memory is never used against another list.
    TargetList other = BuildTargets({c.seed + 100, 30, c.grid, 0, 0});
    index.Rebuild(other);
    for (int i = 0; i < kSearchers; ++i)
      ASSERT_EQ(index.Nearest(searchers[i], nullptr, &memories[i]),
                Helper::GetNearestObject(other, searchers[i]))
          << "searcher " << i << " on another list";
    engine::Application::Shutdown();
  }
}

TEST_F(TargetIndexTest, TheSharedIndexFollowsListChangesWithinAFrame) {
  engine::Random::Seed(11);
  TargetList list = BuildTargets({11, 50, 10, 0, 0});
  Probe()->SetPosition({900, 450, 0});
  const auto expectBruteForcePick = [&](const char* when) {
    EXPECT_EQ(TargetIndex::GetNearestObject(list, Probe()), Helper::GetNearestObject(list, Probe()))
        << when;
  };
  expectBruteForcePick("at first");

  // A unit dies and another spawns right where the searcher stands, in the same frame.
  const engine::Transform* nearest = Helper::GetNearestObject(list, Probe());
  std::erase_if(list, [&](const auto& entry) { return entry.Get() == nearest; });
  engine::GameObject* spawned = engine::GameObject::Create("Spawned");
  spawned->transform()->SetPosition(Probe()->position());
  list.emplace_back(spawned->transform());
  expectBruteForcePick("after a death and a spawn");
  EXPECT_EQ(TargetIndex::GetNearestObject(list, Probe()), spawned->transform());

  list.pop_back();
  expectBruteForcePick("after a death");
  list.clear();
  EXPECT_EQ(TargetIndex::GetNearestObject(list, Probe()), nullptr);
}

}  // namespace
}  // namespace game

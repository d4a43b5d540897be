/*
 * Fills object pools from registered templates and checks which copy a request hands out. A pool
 * is a holder object with inactive copies under it; a request returns the first inactive copy, and
 * it is the caller who activates it, which marks it as taken. When no copy is free or no pool has
 * the name, the dynamic and resource folder settings decide between growing, making a new pool and
 * returning null. The fixture registers two small templates and adds a manager that hasn't started
 * yet, so each test can set its fields first.
 */
#include "game/combat/object_pooling_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/templates.h"

namespace {

using engine::Application;
using engine::GameObject;
using game::ObjectPoolingManager;

class ObjectPoolingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears whatever ran before, which also lets a test call SetUp again for a fresh manager.
    Application::Shutdown();
    // Named apart from the game's own templates, each built with a child to show it is whole.
    for (const char* name : {"pool_test/coin", "pool_test/bullet"}) {
      // The template names its object "built", so a copy that carries the template's name shows
      // that the pool renamed it.
      game::Templates::Register(name, [](engine::Transform* parent) {
        GameObject* made = GameObject::Create("built", parent);
        GameObject::Create("Sprite", made->transform());
        return made;
      });
    }
    pool = GameObject::Create("ObjectPoolingManager")->AddComponent<ObjectPoolingManager>();
  }
  void TearDown() override { Application::Shutdown(); }

  ObjectPoolingManager* pool = nullptr;
};

TEST_F(ObjectPoolingManagerTest, StartFillsTheConfiguredPoolsUnderTheirHolders) {
  pool->gameObjectPrefab = {{"pool_test/coin", 3}, {"pool_test/bullet", 2}};
  // The first frame starts the manager, which fills the pools from the list set above.
  Application::StepFrames(1);
  ASSERT_EQ(pool->pooledObjects.size(), 2u);
  // The index ends at the number of pools made, one past the last of them.
  EXPECT_EQ(pool->currentIndex, 2);
  const ObjectPoolingManager::PooledObject& coins = pool->pooledObjects[0];
  ASSERT_TRUE(coins.hasParent);
  EXPECT_EQ(coins.poolHolder->name(), "pool_test/coin Pool");
  EXPECT_EQ(coins.poolHolder->transform()->parent(), pool->transform());
  ASSERT_EQ(coins.pooledObjectList.size(), 3u);
  for (const auto& copy : coins.pooledObjectList) {
    EXPECT_EQ(copy->name(), "pool_test/coin");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), coins.poolHolder->transform());
    EXPECT_EQ(copy->transform()->childCount(), 1);
  }
  EXPECT_EQ(pool->pooledObjects[1].pooledObjectList.size(), 2u);
}

TEST_F(ObjectPoolingManagerTest, RequestsHandOutTheFirstInactiveCopyAndAFullPoolGrows) {
  for (const uint16_t increase : {uint16_t{1}, uint16_t{3}}) {
    SCOPED_TRACE(increase);
    Application::Shutdown();
    // Each growth amount needs a new pool, as the last round left its own grown and partly active.
    SetUp();
    pool->dynamicIncraseAmount = increase;
    pool->CreatePool("pool_test/coin", 2);
    // A reference, so it shows the list as it grows: from 2 copies to 3 with an increase of 1, and
    // to 5 with an increase of 3.
    const auto& copies = pool->pooledObjects[0].pooledObjectList;
    GameObject* first = pool->GetPooledObject("pool_test/coin");
    // Not activated in between: the same copy again.
    EXPECT_EQ(pool->GetPooledObject("pool_test/coin"), first);
    first->SetActive(true);
    GameObject* second = pool->GetPooledObject("pool_test/coin");
    EXPECT_EQ(second, copies[1].Get());
    second->SetActive(true);
    // Both copies are active by now, so the pool grows by the whole amount and hands out the last
    // of the new copies, still inactive.
    GameObject* grown = pool->GetPooledObject("pool_test/coin");
    EXPECT_EQ(copies.size(), 2u + increase);
    EXPECT_EQ(grown, copies.back().Get());
    EXPECT_FALSE(grown->activeSelf());
    // A copy deactivated again is free again, ahead of the newer ones.
    first->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject("pool_test/coin"), first);
  }
}

TEST_F(ObjectPoolingManagerTest, WithoutGrowthOrResourceFolderARequestCanComeBackEmpty) {
  pool->CreatePool("pool_test/coin", 1);
  pool->GetPooledObject("pool_test/coin")->SetActive(true);
  // With growth off, a full pool and an unknown name both give null, and the pool keeps its single
  // copy.
  pool->dynamic = false;
  EXPECT_EQ(pool->GetPooledObject("pool_test/coin"), nullptr);
  EXPECT_EQ(pool->GetPooledObject("pool_test/bullet"), nullptr);
  EXPECT_EQ(pool->pooledObjects[0].pooledObjectList.size(), 1u);

  // Growth alone doesn't help with an unknown name: there is no pool to grow and the resource
  // folder is off, so the request logs a line and returns null.
  pool->dynamic = true;
  engine::Log::Capture log;
  EXPECT_EQ(pool->GetPooledObject("pool_test/bullet"), nullptr);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "[info] We are dynamic, but we could not find the object asked "
                             "for(AndUseResourceFolder was false), so we returned null!"});
  EXPECT_EQ(pool->pooledObjects.size(), 1u);
}

TEST_F(ObjectPoolingManagerTest, ATemplateFromTheResourceFolderGetsAPoolOfFive) {
  pool->useResourceFolder = true;
  // The path is put before the requested name only to find the template: "bullet" is looked up as
  // "pool_test/bullet", while the pool and its copies are called plain "bullet".
  pool->filePath = "pool_test/";
  engine::Log::Capture log;
  GameObject* bullet = pool->GetPooledObject("bullet");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "[info] Searching resoruce folder for item now instead since we "
                             "were unable to find a pooledObject of the name: bullet"});
  ASSERT_EQ(pool->pooledObjects.size(), 1u);
  const auto& made = pool->pooledObjects[0];
  EXPECT_EQ(made.prefab, "bullet");
  EXPECT_EQ(made.poolHolder->name(), "bullet Pool");
  ASSERT_EQ(made.pooledObjectList.size(), 5u);
  EXPECT_EQ(bullet, made.pooledObjectList.front().Get());
  EXPECT_EQ(bullet->name(), "bullet");
  // From now on the pool answers by that name.
  EXPECT_EQ(pool->GetPooledObject("bullet"), bullet);
  EXPECT_EQ(pool->pooledObjects.size(), 1u);

  // A name without a template logs an error and leaves no empty pool behind.
  EXPECT_EQ(pool->GetPooledObject("missing"), nullptr);
  EXPECT_TRUE(
      log.Contains("[error] object pool: the resource folder has no template "
                   "\"pool_test/missing\""));
  EXPECT_EQ(pool->pooledObjects.size(), 1u);
}

}  // namespace

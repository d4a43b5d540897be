/*
 * Drives the singleton bases through live game objects to pin down which copy wins when two exist,
 * what a scene reload does to each kind and what quitting leaves behind. The registered scene
 * creates one SceneManagerA and one KeptManager whenever it loads, so loading it twice brings a
 * second pair in. Results are read through Instance() and through the objects that carried the
 * components.
 */
#include "engine/core/singleton.h"

#include "engine/core/application.h"
#include "engine/engine_fixture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace {

class SceneManagerA : public Singleton<SceneManagerA> {
 public:
  int wakes = 0;

 protected:
  void OnAwake() override { ++wakes; }
};

class KeptManager : public PersistentSingleton<KeptManager> {};

class PlainManager : public StaticInstance<PlainManager> {};

class SingletonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    SceneManager::Register("Game", [] {
      GameObject::Create("a")->AddComponent<SceneManagerA>();
      GameObject::Create("kept")->AddComponent<KeptManager>();
    });
  }
};

TEST_F(SingletonTest, SecondCopyDestroysItsOwnObject) {
  auto* first = GameObject::Create("first")->AddComponent<SceneManagerA>();
  auto* second = GameObject::Create("second")->AddComponent<SceneManagerA>();
  EXPECT_EQ(SceneManagerA::Instance(), first);
  // The loser is already marked for destruction when AddComponent returns, and its OnAwake has not
  // run. It is inspected before the frame is stepped, while its object is still on the way out.
  EXPECT_TRUE(second->gameObject()->IsDestroying());
  EXPECT_EQ(second->wakes, 0);
  Application::StepFrames(1);
  EXPECT_EQ(SceneManagerA::Instance(), first);
}

TEST_F(SingletonTest, ReloadRegistersFreshSceneCopiesAndKeepsThePersistentOne) {
  SceneManager::LoadScene("Game");
  Application::StepFrames(1);
  SceneManagerA* sceneCopy = SceneManagerA::Instance();
  KeptManager* kept = KeptManager::Instance();
  ASSERT_NE(sceneCopy, nullptr);
  ASSERT_NE(kept, nullptr);

  // Index 0 is "Game" again, the only scene registered after SetUp emptied the registry.
  SceneManager::LoadScene(0);
  Application::StepFrames(2);
  EXPECT_NE(SceneManagerA::Instance(), nullptr);
  EXPECT_EQ(SceneManagerA::Instance()->wakes, 1);
  EXPECT_EQ(KeptManager::Instance(), kept);
  // The newcomer that came with the reloaded scene is gone.
  int keptCopies = 0;
  for (const auto& root : SceneManager::GetActiveScene()->rootObjects())
    if (root->name() == "kept") ++keptCopies;
  EXPECT_EQ(keptCopies, 0);
  EXPECT_EQ(kept->gameObject()->scene(), SceneManager::PersistentScene());
}

TEST_F(SingletonTest, QuitClearsInstanceAndDestroysTheObject) {
  auto* plain = GameObject::Create("plain")->AddComponent<PlainManager>();
  // Taken before Quit, since a raw pointer could not tell that the object died, while the Ref then
  // tests false.
  Ref<GameObject> object = plain->gameObject();
  EXPECT_EQ(PlainManager::Instance(), plain);
  Application::Quit();
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_FALSE(object);
}

}  // namespace

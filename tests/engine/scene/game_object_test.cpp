/*
 * Checks the order and timing of behaviour notifications as objects are created, switched on and
 * off, disabled and destroyed. Recorder components append each notification to one shared journal,
 * and the tests compare it with the expected sequence. Setting things up also writes entries, so
 * several tests clear the journal just before the step they are about.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/engine_fixture.h"
#include "engine/scene/awake_scope.h"
#include "engine/scene/behaviour.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Behaviour {
 public:
  // On an active object AddComponent calls Awake and OnEnable before it returns, so a tag set
  // afterwards shows only in later entries.
  std::string tag = "r";

 protected:
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override { journal.push_back(tag + ".Update"); }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override {
    journal.push_back(tag + ".Pause(" + (paused ? "true" : "false") + ")");
  }
  void OnApplicationQuit() override { journal.push_back(tag + ".Quit"); }
};

// Uses two of the three per-frame notifications.
class LateAndFixed : public Behaviour {
 protected:
  void LateUpdate() override { journal.push_back("LateUpdate"); }
  void FixedUpdate() override { journal.push_back("FixedUpdate"); }
};

class GameObjectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal outlives each test, so entries left from before are dropped once the base set-up
    // is done.
    journal.clear();
  }
};

using Journal = std::vector<std::string>;

TEST_F(GameObjectTest, LifecycleRunsInOrderAcrossFrames) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
  Application::StepFrames(2);
  // Start comes once, just before the first Update, and is not repeated in the second frame.
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                              "r.Update", "r.LateUpdate"}));
  journal.clear();
  Application::Pause(true);
  Application::Quit();
  EXPECT_EQ(journal, (Journal{"r.Pause(true)", "r.Quit"}));
}

TEST_F(GameObjectTest, SetActivePropagatesThroughTheHierarchy) {
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", root->transform());
  auto* grandchild = GameObject::Create("grandchild", child->transform());
  grandchild->AddComponent<Recorder>()->tag = "g";
  Application::StepFrames(1);
  journal.clear();

  root->SetActive(false);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // Switching off an ancestor leaves the object's own flag on; only the combined state changes.
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_EQ(journal, (Journal{"g.OnDisable"}));

  // A child switched off on its own stays off when the root comes back.
  child->SetActive(false);
  // The grandchild was already disabled through the root, so turning the child off logged nothing,
  // and the root's return logs nothing either.
  root->SetActive(true);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_EQ(journal, (Journal{"g.OnDisable"}));
  child->SetActive(true);
  EXPECT_EQ(journal, (Journal{"g.OnDisable", "g.OnEnable"}));

  Application::StepFrames(1);
  EXPECT_EQ(journal.back(), "g.LateUpdate");
}

TEST_F(GameObjectTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  Application::StepFrames(1);
  // Awake itself is held back while the object is inactive, not just the updates.
  EXPECT_TRUE(journal.empty());
  go->SetActive(true);
  Application::StepFrames(1);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(GameObjectTest, DisabledBehaviourGetsNoUpdatesAndStartsWhenEnabled) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  Application::StepFrames(2);
  // Awake and OnEnable ran inside AddComponent, before the disable. Start is missing because no
  // frame had passed while it was enabled.
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  journal.clear();
  r->SetEnabled(true);
  Application::StepFrames(1);
  EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(GameObjectTest, NotificationsAClassKeepsEmptyDoNotStopTheOthersAcrossReenabling) {
  auto* go = GameObject::Create("a");
  auto* b = go->AddComponent<LateAndFixed>();
  auto* r = go->AddComponent<Recorder>();
  // The second round repeats the checks after both components were disabled and enabled again, so
  // a component has to be registered anew for each notification it uses.
  for (int round = 0; round < 2; ++round) {
    journal.clear();
    Application::StepFrames(2);
    // The match is on the whole string, so the recorder's own "r.LateUpdate" is not counted.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LateUpdate"), 2) << "round " << round;
    // Fixed steps do not have to match frames one to one, so the test asks for at least one.
    EXPECT_GE(std::count(journal.begin(), journal.end(), "FixedUpdate"), 1) << "round " << round;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 2) << "round " << round;
    b->SetEnabled(false);
    r->SetEnabled(false);
    b->SetEnabled(true);
    r->SetEnabled(true);
  }
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  // Only the child records, so its OnDisable and OnDestroy show that destroying the parent takes
  // the children along.
  child->AddComponent<Recorder>();
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Application::StepFrames(1);
  journal.clear();

  GameObject::Destroy(parent);
  // Still answers until the frame ends, as code that clears children relies on.
  EXPECT_TRUE(childRef);
  EXPECT_EQ(parent->transform()->childCount(), 1);
  EXPECT_TRUE(parent->IsDestroying());
  Application::StepFrames(1);
  // A Ref turns false once its object is gone, so it can be tested here where the raw pointers
  // must no longer be used.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // Marked objects are skipped by the frame's updates.
  EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsTheObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref = r;
  GameObject::Destroy(r);
  Application::StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // What remains is the component the object had from its creation.
  EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(GameObjectTest, AwakeScopeWakesComponentsAfterTheHierarchyIsBuilt) {
  class Reader : public Behaviour {
   public:
    Ref<GameObject> other;
    bool sawOther = false;

   protected:
    void Awake() override { sawOther = static_cast<bool>(other); }
  };
  Reader* reader = nullptr;
  {
    // Without the scope, Awake would run inside AddComponent, before other is assigned on the next
    // line, and sawOther would stay false. The scope holds it back until the closing brace.
    AwakeScope scope;
    auto* a = GameObject::Create("a");
    reader = a->AddComponent<Reader>();
    reader->other = GameObject::Create("b");
  }
  EXPECT_TRUE(reader->sawOther);
}

TEST_F(GameObjectTest, FindSkipsInactiveObjects) {
  auto* root = GameObject::Create("root");
  GameObject::Create("target", root->transform());
  EXPECT_NE(GameObject::Find("target"), nullptr);
  root->SetActive(false);
  // The target's own flag is still on; being under an inactive root is enough to hide it.
  EXPECT_EQ(GameObject::Find("target"), nullptr);
}

}  // namespace

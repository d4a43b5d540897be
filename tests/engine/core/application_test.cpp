#include "engine/core/application.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

class QuitCounter : public Component {
 public:
  int* quits = nullptr;

 protected:
  void OnApplicationQuit() override { ++*quits; }
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, QuitNotifiesOnceUntilShutdownThenAgainAfterIt) {
  int quits = 0;
  GameObject::Create("Quitter")->AddComponent<QuitCounter>()->quits = &quits;
  Application::Quit();
  Application::Quit();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(Application::quitRequested());

  Application::Shutdown();
  EXPECT_FALSE(Application::quitRequested());
  GameObject::Create("Quitter")->AddComponent<QuitCounter>()->quits = &quits;
  Application::Quit();
  EXPECT_EQ(quits, 2);
}

}  // namespace
}  // namespace engine

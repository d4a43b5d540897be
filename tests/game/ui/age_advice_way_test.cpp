/*
 * Starts the menu from a save whose location is ahead of the army's age and checks which widget
 * the advice frame surrounds after each tap. LoadAhead writes the save and launches, taps move
 * between tabs, and Framed compares the frame's drawn rectangle with its target before giving the
 * target's name. LoadAhead has to come first in a test, since Framed looks up objects of the
 * loaded scene.
 */
#include "game/ui/age_advice_way.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/tutorial_manager.h"

namespace game {
namespace {

// The menu of a first-age army whose chosen location is the second age's.
class AgeAdviceWayTest : public game_test::MenuTest {
 protected:
  void LoadAhead(int coins, int location = 1, bool tutorialDone = true) {
    SaveData save = SaveData::FromJson("{}").Value();
    save.coinsCount = coins;
    save.lvl = location;
    save.locationsCompleted = location;
    save.tutorCompleted = tutorialDone;
    save.tutorStepsCompleted = tutorialDone ? 0 : 9;
    save.rated = true;
    // Both writes come before LoadMenuAsSaved, which launches on whatever the data folder holds; a
    // later write would miss the start-up.
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    LoadMenuAsSaved();
    engine::Application::StepFrames(1);
  }

  // The widget the frame stands around, checked against what is drawn: "" when none shows.
  static std::string Framed() {
    const engine::GameObject* holder = engine::GameObject::Find("_AgeAdviceWayHolder");
    EXPECT_NE(holder, nullptr);
    // The expectation above does not stop the function, so the null is handled here. "?" equals no
    // expected name and cannot pass for "no frame".
    if (!holder) return "?";
    const AgeAdviceWay* way = holder->GetComponent<AgeAdviceWay>();
    const engine::RectTransform* leads = way->Leads();
    const engine::RectTransform* frame = way->frame.Get();
    EXPECT_EQ(frame->gameObject()->activeInHierarchy(), leads != nullptr);
    if (!leads) return "";
    const engine::Rect around = leads->worldRect();
    const engine::Rect drawn = frame->worldRect();
    const float m = AgeAdviceWay::kMargin;
    // The origin moves out by one margin and the size grows by two. Were the margin 8, a target at
    // x 100 and 50 wide would need a frame at x 92 and 66 wide.
    EXPECT_NEAR(drawn.x, around.x - m, 0.5f);
    EXPECT_NEAR(drawn.y, around.y - m, 0.5f);
    EXPECT_NEAR(drawn.width, around.width + 2 * m, 0.5f);
    EXPECT_NEAR(drawn.height, around.height + 2 * m, 0.5f);
    return leads->gameObject()->name();
  }
};

TEST_F(AgeAdviceWayTest, WithTheCoinsTheFrameLeadsTabByTabToTheEvolveButton) {
  LoadAhead(9500);
  EXPECT_EQ(Framed(), "TabUpgrades");
  Tap("TabUpgrades");
  EXPECT_EQ(Framed(), "TabSubEvolution");
  Tap("TabSubEvolution");
  EXPECT_EQ(Framed(), "EvolveButton");
  Tap("EvolveButton");
  EXPECT_TRUE(Active("EvolveConfirm"));
  EXPECT_EQ(Framed(), "") << "the confirmation window has the player's attention";
  engine::Application::StepSeconds(0.5f);
  Tap("EvolveConfirmYes");
  // The limit of 300 frames keeps the test from hanging if the celebration never comes.
  for (int frame = 0; frame < 300 && !Active("EvolveCelebrationClose"); ++frame)
    engine::Application::StepFrames(1);
  EXPECT_EQ(Framed(), "") << "the welcome window is on top";
  Tap("EvolveCelebrationClose");
  engine::Application::StepSeconds(1);
  EXPECT_EQ(Framed(), "") << "evolved: the army is of the location's age";
}

TEST_F(AgeAdviceWayTest, ShortOfCoinsTheFrameIsOnTheEarlierLocationUntilItIsChosen) {
  LoadAhead(100);
  EXPECT_EQ(Framed(), "LocationPrev");
  Tap("TabUpgrades");
  EXPECT_EQ(Framed(), "") << "the earlier location is on the battle tab only";
  Tap("TabBattle");
  EXPECT_EQ(Framed(), "LocationPrev");
  Tap("LocationPrev");
  EXPECT_EQ(Framed(), "");
}

// The coins are those of the first test, so the missing frame is down to the location alone.
TEST_F(AgeAdviceWayTest, NoFrameAtALocationOfTheArmysOwnAge) {
  LoadAhead(9500, 0);
  EXPECT_EQ(Framed(), "");
}

TEST_F(AgeAdviceWayTest, NoFrameNorWarningWhileTheTutorialsFingerLeads) {
  LoadAhead(9500, 1, false);
  ASSERT_TRUE(TutorialManager::Instance()->TutorialActive());
  EXPECT_EQ(Framed(), "");
  EXPECT_FALSE(Active("AgeAdvice")) << "the tutorial's line stands where the warning would";
}

}  // namespace
}  // namespace game

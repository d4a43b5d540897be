/*
 * Drives the loaded menu with injected gamepad presses and reads back which button holds the
 * focus. Each press is followed by one frame, so a move or a click shows before the next check.
 * Focus is compared by object name, with an empty string for no focus. The tests cover moving
 * between menu buttons, pausing and resuming a battle, and staying inside an open window.
 */
#include "game/ui/pad_focus.h"

#include <gtest/gtest.h>

#include "engine/input/gamepad.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/ui/menu_fixture.h"

namespace {

using engine::PadButton;
using game_test::MenuTest;

class PadFocusTest : public MenuTest {
 protected:
  static void Pad(PadButton button) {
    engine::Gamepad::Inject(button);
    engine::Application::StepFrames(1);
  }
  static game::PadFocus& Focus() {
    return *engine::GameObject::Find("DesktopControls")->GetComponent<game::PadFocus>();
  }
  static std::string Focused() {
    engine::Button* button = Focus().focused();
    return button ? button->gameObject()->name() : "";
  }
  // Moves the focus until it is on name, at most a few steps each way.
  static void FocusOn(const std::string& name) {
    // The first press may merely bring up a focus that was not there yet. Up to eight rounds of
    // four directions follow; a name that is not reached ends the search silently, so the caller
    // must check Focused().
    Pad(PadButton::Down);
    for (int i = 0; i < 8 && Focused() != name; ++i) {
      for (PadButton way : {PadButton::Down, PadButton::Left, PadButton::Up, PadButton::Right}) {
        Pad(way);
        if (Focused() == name) return;
      }
    }
  }
};

TEST_F(PadFocusTest, TheStickMovesAShownFocusBetweenPressableButtonsAndAPressesIt) {
  LoadMenu();
  EXPECT_FALSE(Active("_PadFocusFrame")) << "no focus before the pad is used";
  Pad(PadButton::Right);
  ASSERT_NE(Focused(), "");
  EXPECT_TRUE(Active("_PadFocusFrame"));

  // From the BATTLE button, down lands on the tab bar below it and right on the next tab.
  FocusOn("BattleButton");
  ASSERT_EQ(Focused(), "BattleButton");
  Pad(PadButton::Down);
  EXPECT_EQ(Focused(), "TabBattle");
  Pad(PadButton::Right);
  EXPECT_EQ(Focused(), "TabCards");
  Pad(PadButton::Left);
  Pad(PadButton::Up);
  EXPECT_EQ(Focused(), "BattleButton");

  Pad(PadButton::A);
  EXPECT_TRUE(Ui().battleUI->activeSelf()) << "A pressed BATTLE";
  EXPECT_FALSE(Active("_PadFocusFrame")) << "the pressed button went with the menu";
}

TEST_F(PadFocusTest, StartPausesAndBGoesBack) {
  LoadMenu();
  Tap("BattleButton");
  Pad(PadButton::Start);
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(game::GameManager::Instance()->IsPaused());
  Pad(PadButton::B);
  EXPECT_FALSE(game::GameManager::Instance()->IsPaused());
}

TEST_F(PadFocusTest, AWindowKeepsTheFocusOnItsOwnButtons) {
  LoadMenu();
  Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
  for (PadButton way : {PadButton::Down, PadButton::Down, PadButton::Left, PadButton::Up,
                        PadButton::Right, PadButton::Down}) {
    Pad(way);
    // No focus reads as an empty string, which fails this check too.
    EXPECT_TRUE(Focused().starts_with("Settings")) << Focused();
  }
}

}  // namespace

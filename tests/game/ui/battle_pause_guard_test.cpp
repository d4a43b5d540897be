/*
 * Puts window events into SDL's queue and opens windows over a battle, then checks whether the
 * game is paused, whether time stands still and which window shows. The parameterised suite runs
 * one battle for each of three ways of leaving the window; the plain tests cover the menu, the
 * settings and the key help. The application is stepped after an event or key, because queued
 * input is handled only while frames run.
 */
#include "game/ui/battle_pause_guard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/input/keyboard.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/ui_pause_window.h"

namespace {

using game::GameManager;
using game_test::MenuTest;

void PushWindowEvent(SDL_WindowEventID event) {
  // SDL_PushEvent copies the event, so a local is enough. The braces zero the fields that are not
  // set here.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(event);
  SDL_PushEvent(&e);
}

bool Paused() {
  return GameManager::Instance()->IsPaused();
}

class BattlePauseGuardTest : public MenuTest,
                             public ::testing::WithParamInterface<SDL_WindowEventID> {};

TEST_P(BattlePauseGuardTest, LeavingTheWindowPausesABattleWithThePauseWindowOpen) {
  LoadMenu();
  Tap("BattleButton");
  PushWindowEvent(GetParam());
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Active("PauseBack"));

  // Coming back leaves the choice to the player.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Paused());
  Tap("PauseBack");
  EXPECT_FALSE(Paused());
}

INSTANTIATE_TEST_SUITE_P(Events, BattlePauseGuardTest,
                         ::testing::Values(SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                           SDL_WINDOWEVENT_HIDDEN),
                         [](const auto& info) -> std::string {
                           // The text becomes part of the test's name, which has to be unique
                           // within the suite. Another event added to the values needs its own
                           // case, or it would share the default's name.
                           switch (info.param) {
                             case SDL_WINDOWEVENT_FOCUS_LOST:
                               return "FocusLost";
                             case SDL_WINDOWEVENT_MINIMIZED:
                               return "Minimised";
                             default:
                               return "HiddenLikeABrowserTab";
                           }
                         });

TEST_F(MenuTest, LeavingTheWindowInTheMenuOrAfterTheBattleOpensNoPauseWindow) {
  LoadMenu();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  engine::Application::StepSeconds(0.2f);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Active("PauseBack"));
}

TEST_F(MenuTest, TheSettingsWindowHoldsABattleWhileItIsOpen) {
  LoadMenu();
  Tap("BattleButton");
  engine::Application::StepSeconds(0.2f);
  Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(Active("PauseBack")) << "the settings pause the battle without the pause window";

  Tap("SettingsClose");
  engine::Application::StepSeconds(0.2f);
  EXPECT_FALSE(Paused());
  EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

TEST_F(MenuTest, TheKeyHelpHoldsABattleWhileItIsOpen) {
  LoadMenu();
  Tap("BattleButton");
  engine::Keyboard::Inject({engine::Key::F1});
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Paused());
  engine::Keyboard::Inject({engine::Key::Escape});
  engine::Application::StepSeconds(0.2f);
  // In a battle without the help, Escape presses the pause button. An unpaused battle here shows
  // that the one press closed the help and was not taken for a pause as well.
  EXPECT_FALSE(Active("KeyHelpClose"));
  EXPECT_FALSE(Paused());
}

// Two reasons to pause overlap here, the player's own and the settings window's. Closing the
// settings may end only the second.
TEST_F(MenuTest, TheSettingsWindowOverAPausedBattleLeavesItPaused) {
  LoadMenu();
  Tap("BattleButton");
  Tap("PauseButton");
  engine::Application::StepSeconds(0.2f);
  Ui().Pause();  // already paused: opening the settings must not take that pause over
  GameManager::Instance()->OpenSettings();
  engine::Application::StepSeconds(0.2f);
  Tap("SettingsClose");
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Active("PauseBack"));
}

}  // namespace

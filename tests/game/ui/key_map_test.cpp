/*
 * Injects key presses into the running game and records which buttons they press in the menu, in a
 * battle and under open windows, and what the mute, full-screen and help keys change. In the table
 * suite each row brings about a situation, then PressedBy listens on the known buttons and its
 * list is compared with the expected one. The other tests read the sound settings, the toast, the
 * window or the tab bar directly. The menu is loaded before anything else, since taps and
 * listeners need live widgets.
 */
#include "game/ui/key_map.h"
#include "engine/ui/text.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/battle/food_generator.h"
#include "game/battle/game_modes_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/toast.h"

namespace {

using engine::Key;
using engine::KeyPress;
using game_test::MenuTest;

// Every button a key could press; the ones not shown at the time are skipped.
const std::vector<std::string> kButtons{
    "BattleButton",  "PauseButton", "PauseBack", "PauseLeave",       "SettingsButton",
    "SettingsClose", "UnitCard0",   "UnitCard1", "EndBattleCollect", "KeyHelpClose",
    "TabBattle",     "TabUpgrades", "TabCards",  "TabShop",          "TabDungeons",
};

// Tap is protected in the base class. It is made public here because the set-up functions below
// are free functions, not members.
class KeyMapTest : public MenuTest {
 public:
  // For the cases' set-ups.
  using MenuTest::Tap;

 protected:
  // Presses key as a player would: one press, delivered in the next input phase.
  static void PressKey(KeyPress press) {
    engine::Keyboard::Inject(press);
    engine::Application::StepFrames(1);
  }
  // The names of the buttons the key pressed.
  static std::vector<std::string> PressedBy(KeyPress press) {
    // The listeners stay on the buttons after this function returns, so they share ownership of
    // the list; a reference to a local would dangle at the next click. Each call has its own list,
    // so listeners left from an earlier call do not add to the new result.
    auto pressed = std::make_shared<std::vector<std::string>>();
    for (const std::string& name : kButtons) {
      engine::GameObject* object = engine::GameObject::Find(name);
      auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
      if (button) button->onClick.AddListener([pressed, name] { pressed->push_back(name); });
    }
    PressKey(press);
    return *pressed;
  }
};

// One row of the table. The where text names the test, setUp runs once the menu has loaded, and
// pressed is the exact list expected; an empty list means the key must press none of the watched
// buttons.
struct KeyCase {
  std::string where;
  std::function<void()> setUp;
  KeyPress press;
  std::vector<std::string> pressed;
};

void InMenu() {}
void WithSettingsOpen() {
  KeyMapTest::Tap("SettingsButton");
  engine::Application::StepSeconds(0.2f);
}
void WithHelpOpen() {
  engine::Keyboard::Inject({Key::F1});
  engine::Application::StepSeconds(0.2f);
}
void InBattle() {
  KeyMapTest::Tap("BattleButton");
  engine::Application::StepSeconds(0.2f);
}
// One unit of food is too little for the first card. The count is written straight into the
// generator, and the extra frame lets the card take up its locked state before the key comes.
void InBattleCardLocked() {
  InBattle();
  game::GameModesManager::Instance()->CurrentGameMode()->UnitsData.FoodGenerator->foodCount = 1;
  engine::Application::StepFrames(1);
}
void InBattleCardAfforded() {
  InBattle();
  game::GameModesManager::Instance()->CurrentGameMode()->UnitsData.FoodGenerator->foodCount = 100;
  engine::Application::StepFrames(1);
}
void InBattlePaused() {
  InBattle();
  KeyMapTest::Tap("PauseButton");
  engine::Application::StepSeconds(0.2f);
}
// The card is made affordable before the help opens. When the digit key then presses nothing, the
// covering window is the reason, not a lack of food.
void InBattleWithHelpOpen() {
  InBattleCardAfforded();
  WithHelpOpen();
}

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// messages instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.where;
}

class KeyTableTest : public KeyMapTest, public ::testing::WithParamInterface<KeyCase> {};

// The whole list is compared, so a key that presses the right button and a second one besides also
// fails.
TEST_P(KeyTableTest, EachKeyPressesTheButtonATapWouldAndNothingCovered) {
  LoadMenu();
  GetParam().setUp();
  EXPECT_EQ(PressedBy(GetParam().press), GetParam().pressed);
}

using V = std::vector<std::string>;

// The last argument turns the where text into the test's name, so a new row needs a unique one
// made of letters, digits and underscores. Escape and P act as a toggle through two different
// buttons: PauseButton while the battle runs, PauseBack once it is paused.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(KeyCase{"Menu_Space", InMenu, {Key::Space}, V{"BattleButton"}},
                      KeyCase{"Menu_Escape", InMenu, {Key::Escape}, V{}},
                      KeyCase{"Menu_P", InMenu, {Key::P}, V{}},
                      KeyCase{"Menu_1", InMenu, {Key::Digit1}, V{}},
                      KeyCase{"Settings_Space", WithSettingsOpen, {Key::Space}, V{}},
                      KeyCase{
                          "Settings_Escape", WithSettingsOpen, {Key::Escape}, V{"SettingsClose"}},
                      KeyCase{"Help_Space", WithHelpOpen, {Key::Space}, V{}},
                      KeyCase{"Help_Escape", WithHelpOpen, {Key::Escape}, V{"KeyHelpClose"}},
                      KeyCase{"Battle_1Locked", InBattleCardLocked, {Key::Digit1}, V{}},
                      KeyCase{"Battle_1", InBattleCardAfforded, {Key::Digit1}, V{"UnitCard0"}},
                      KeyCase{"Battle_2NoSuchCard", InBattleCardAfforded, {Key::Digit2}, V{}},
                      KeyCase{"Battle_Escape", InBattle, {Key::Escape}, V{"PauseButton"}},
                      KeyCase{"Battle_P", InBattle, {Key::P}, V{"PauseButton"}},
                      KeyCase{"Battle_Space", InBattle, {Key::Space}, V{}},
                      KeyCase{"Paused_Escape", InBattlePaused, {Key::Escape}, V{"PauseBack"}},
                      KeyCase{"Paused_P", InBattlePaused, {Key::P}, V{"PauseBack"}},
                      KeyCase{"Paused_1", InBattlePaused, {Key::Digit1}, V{}},
                      KeyCase{"BattleHelp_1", InBattleWithHelpOpen, {Key::Digit1}, V{}}),
    [](const auto& info) { return info.param.where; });

TEST_F(KeyMapTest, TheTutorialsTabLocksHoldAgainstTheSamePressKeysUse) {
  LoadMenu();
  MainBar().LockUpgrades();  // as a tutorial step does
  ASSERT_TRUE(Active("TabUpgradesLock"));
  auto* tab = Widget("TabUpgrades")->GetComponent<engine::Button>();
  // PressAsTap tells whether the press landed. The lock lies over the tab, so the press is refused
  // and the battle tab stays current.
  EXPECT_FALSE(engine::EventSystem::PressAsTap(tab));
  EXPECT_EQ(MainBar().CurrentTabType(), game::TabType::MainBattle);
  // What lies under no lock is pressed.
  EXPECT_TRUE(
      engine::EventSystem::PressAsTap(Widget("SettingsButton")->GetComponent<engine::Button>()));
}

TEST_F(KeyMapTest, MMutesBothSoundsAndUnmutesBoth) {
  LoadMenu();
  game::SoundManager& sound = *game::SoundManager::Instance();
  PressKey({Key::M});
  EXPECT_FALSE(sound.mainSound());
  EXPECT_FALSE(sound.musicSound());
  PressKey({Key::M});
  EXPECT_TRUE(sound.mainSound());
  EXPECT_TRUE(sound.musicSound());
  // One setting off: M turns the other off too.
  sound.ChangeMusicSound();
  // The music is off and the main sound on at this point. Flipping each setting separately would
  // give main off and music on; instead, M mutes whenever either is still on.
  PressKey({Key::M});
  EXPECT_FALSE(sound.mainSound());
  EXPECT_FALSE(sound.musicSound());
}

TEST_F(KeyMapTest, MSaysWhatItDidForAMoment) {
  LoadMenu();
  EXPECT_FALSE(Active("SoundToast"));
  auto toastText = [] {
    return engine::GameObject::Find("SoundToastText")->GetComponent<engine::Text>()->text();
  };
  PressKey({Key::M});
  ASSERT_TRUE(Active("SoundToast"));
  EXPECT_EQ(toastText(), "Sound off");
  engine::Application::StepSeconds(1.0f);
  PressKey({Key::M});
  EXPECT_EQ(toastText(), "Sound on");
  // Each press shows the line for its own while.
  engine::Application::StepSeconds(1.0f);
  EXPECT_TRUE(Active("SoundToast"));
  // One second of the second press's time has already passed, so a further full kShowSeconds runs
  // beyond its end.
  engine::Application::StepSeconds(game::Toast::kShowSeconds);
  EXPECT_FALSE(Active("SoundToast"));
}

TEST_F(KeyMapTest, F11AndAltEnterSwitchFullScreenButEnterAloneDoesNot) {
  LoadMenu();
  engine::Window& window = *engine::Window::Current();
  PressKey({Key::F11});
  EXPECT_TRUE(window.fullscreen());
  PressKey({Key::Enter});
  EXPECT_TRUE(window.fullscreen());
  // The second field marks Alt as held. F11 has switched full screen on and plain Enter has left
  // it on, so only this press can account for the change back.
  PressKey({Key::Enter, true});
  EXPECT_FALSE(window.fullscreen());
}

// One key opens the help and the other closes it, which shows that both act on the same window
// state.
TEST_F(KeyMapTest, F1AndQuestionMarkOpenAndCloseTheHelp) {
  LoadMenu();
  PressKey({Key::Question});
  engine::Application::StepSeconds(0.2f);
  EXPECT_TRUE(Active("KeyHelp"));
  PressKey({Key::F1});
  engine::Application::StepSeconds(0.2f);
  EXPECT_FALSE(Active("KeyHelp"));
}

}  // namespace

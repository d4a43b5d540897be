/*
 * Feeds synthetic SDL events and injected ones into the engine and checks what a frame reports for
 * pointer, keyboard and gamepad. The helpers only queue events; nothing shows until Input::Update,
 * or a whole Application::RunFrame, drains the queue. Each update replaces the lists of the frame
 * before, which is why several tests update a second time and expect them empty. Focus and quit
 * events are followed further, to the behaviours and the application state they change.
 */
#include "engine/input/input.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

using engine::Input;
using engine::PointerEvent;
using Kind = engine::PointerEvent::Kind;

namespace {

class InputTest : public UiTest {
 protected:
  // Finger coordinates are fractions of the window, from 0 to 1, as SDL delivers them, whereas
  // PushMouseButton below takes pixels.
  static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  // `which` names the mouse the event comes from. SDL_TOUCH_MOUSEID there marks a click that SDL
  // made up from a touch.
  static void PushMouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // Reduces the frame's events to their kinds, so that a test can compare order and number in one
  // go before it indexes into the list for positions.
  static std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const PointerEvent& e : Input::frameEvents()) kinds.push_back(e.kind);
    return kinds;
  }
};

// Records pause notifications.
class PauseProbe : public engine::Behaviour {
 public:
  std::vector<bool> pauses;

 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST_F(InputTest, FirstFingerAndLeftMouseAreOnePointer) {
  PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
  PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is ignored
  // SDL's mouse copy of the touch: skipped, the finger already reported it.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 480, 540);
  PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  // A real mouse may press here because finger 7 has already lifted. No button-up follows, so the
  // pointer is still held at the end of the test.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200);
  Input::Update();

  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::Down, Kind::Move, Kind::Up, Kind::Down}));
  const auto& events = Input::frameEvents();
  // The finger's fractions are scaled to a 1920 by 1080 canvas: 0.25 * 1920 = 480 and 0.5 * 1080 =
  // 540. The release at (0.5, 0.25) becomes (960, 270) in the same way, while the mouse's pixels
  // come through unchanged.
  EXPECT_EQ(events[0].position, glm::vec2(480, 540));
  EXPECT_EQ(events[2].position, glm::vec2(960, 270));
  EXPECT_EQ(events[3].position, glm::vec2(100, 200));
  EXPECT_TRUE(Input::pointerHeld());
}

TEST_F(InputTest, InjectedEventsJoinTheNextInputPhaseAndWheelUsesThePointerPosition) {
  Input::InjectPointerMove({300, 400});
  // The wheel event carries no position of its own. It takes the one the pointer has by then, so
  // the move has to be injected first for (300, 400) to appear on both.
  Input::InjectWheel({0, 1});
  EXPECT_TRUE(Input::frameEvents().empty());
  Input::Update();
  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::Move, Kind::Wheel}));
  EXPECT_EQ(Input::frameEvents()[1].position, glm::vec2(300, 400));
  EXPECT_EQ(Input::frameEvents()[1].wheel, glm::vec2(0, 1));
  Input::Update();
  EXPECT_TRUE(Input::frameEvents().empty());
}

TEST_F(InputTest, QuitAndFocusChangesReachTheApplication) {
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event into its queue, so the same struct can be altered and pushed
  // again.
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  engine::Application::RunFrame(1.0f / 60);

  // Losing and regaining focus within one frame still gives both notifications, in order; they do
  // not cancel out.
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(InputTest, MinimisingPausesOnceEvenWhenTheFocusGoesToo) {
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // Four window events make two changes of state: the first of each pair pauses or resumes, and
  // the second finds that already done. Counting each event would give four entries in `pauses`.
  for (auto event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    e.window.event = static_cast<Uint8>(event);
    SDL_PushEvent(&e);
  }
  engine::Application::RunFrame(1.0f / 60);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

void PushKey(SDL_Keycode code, Uint16 mods = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mods;
  e.key.repeat = repeat;
  SDL_PushEvent(&e);
}

TEST_F(InputTest, KeyPressesOfTheFrameComeFromSdlThenFromInjection) {
  using engine::Key;
  using engine::KeyPress;
  // Injected before any SDL key is pushed, yet expected last: the SDL presses of a frame come
  // first, whatever the order of the calls.
  engine::Keyboard::Inject({Key::F1});
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_ESCAPE, KMOD_NONE, 1);  // a held key's repeat is no press
  PushKey(SDLK_KP_3);
  PushKey(SDLK_9);
  PushKey(SDLK_SLASH, KMOD_LSHIFT);
  PushKey(SDLK_SLASH);  // "/" alone means nothing
  PushKey(SDLK_RETURN, KMOD_LALT);
  PushKey(SDLK_a);
  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_SPACE;
  SDL_PushEvent(&up);
  Input::Update();

  // Nine key-downs and one key-up leave five SDL presses. The repeat, the bare slash, the unmapped
  // letter and the release drop out, the keypad 3 counts as the digit, and Alt is kept as the flag
  // beside Enter.
  EXPECT_EQ(engine::Keyboard::framePresses(), (std::vector<KeyPress>{{Key::Escape},
                                                                     {Key::Digit3},
                                                                     {Key::Digit9},
                                                                     {Key::Question},
                                                                     {Key::Enter, true},
                                                                     {Key::F1}}));
  Input::Update();
  EXPECT_TRUE(engine::Keyboard::framePresses().empty());
}

TEST(Keyboard, NamesReadBackAsTheirPress) {
  using engine::Keyboard;
  for (const char* name :
       {"Escape", "Space", "Enter", "1", "9", "P", "M", "F1", "F11", "?", "Alt+Enter", "Alt+F11"}) {
    const auto press = Keyboard::FromName(name);
    ASSERT_TRUE(press) << name;
    EXPECT_EQ(Keyboard::Name(*press), name);
  }
  // Case does not matter when reading a name. Two failed reads would also compare equal, but the
  // loop above has already proved that "Escape" reads.
  EXPECT_EQ(Keyboard::FromName("escape"), Keyboard::FromName("Escape"));
  for (const char* bad : {"", "0", "Esc", "Alt+", "Shift+P", "PP"})
    EXPECT_FALSE(Keyboard::FromName(bad)) << bad;
}

}  // namespace

namespace {

void PushPad(Uint32 type, Uint8 buttonOrAxis, Sint16 value = 0) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so only the member that belongs to the event type may be filled in. For
  // a button event `value` goes unused.
  if (type == SDL_CONTROLLERAXISMOTION) {
    e.caxis.axis = buttonOrAxis;
    e.caxis.value = value;
  } else {
    e.cbutton.button = buttonOrAxis;
  }
  SDL_PushEvent(&e);
}

TEST_F(InputTest, PadButtonsAndTheStickComeAsPressesOnceEach) {
  using engine::PadButton;
  PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  PushPad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X);  // not one the game uses
  // Pushed right and held: one press; back through the middle and up: one more.
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  // The stick gives one press as it crosses into a direction and must fall back before it can give
  // another. 15000 is not far enough back, so the 25000 after it adds nothing; 0 releases it.
  // Negative Y is up in SDL, so -26000 is a press of Up.
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 32000);
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 15000);  // still held
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 25000);
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 0);
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, -26000);
  PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_RIGHTX, 32000);  // the other stick
  engine::Gamepad::Inject(PadButton::Start);
  Input::Update();
  EXPECT_EQ(engine::Gamepad::framePresses(),
            (std::vector<PadButton>{PadButton::Left, PadButton::A, PadButton::Right, PadButton::Up,
                                    PadButton::Start}));
  Input::Update();
  EXPECT_TRUE(engine::Gamepad::framePresses().empty());
}

TEST_F(InputTest, AControllerThatCannotBeOpenedIsLoggedAndLeftOut) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEADDED;
  // For this event type `which` is a device index, not an instance id. Opening index 42 fails, and
  // the count of connected pads has to stay at zero.
  e.cdevice.which = 42;  // no such device
  SDL_PushEvent(&e);
  Input::Update();
  EXPECT_EQ(engine::Gamepad::connected(), 0);
}

}  // namespace

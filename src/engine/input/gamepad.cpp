/*
 * Turns SDL controller events into one list of presses per frame. HandleSdl opens and closes
 * devices and appends presses to the caller's list; BeginFrame then takes that list as the frame's
 * and adds the injected presses behind it. Stick movement goes through StickPress, which remembers
 * a direction per axis. That memory is shared by the connected controllers, not kept for each one.
 */
#include "engine/input/gamepad.h"

#include <utility>

#include <SDL.h>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Of the axis' 32767: past this the stick presses, back under the lower mark it is released.
constexpr int kStickPress = 20000;
// The gap between the two marks keeps a stick that wavers around one of them from pressing again
// and again.
constexpr int kStickRelease = 12000;

std::optional<PadButton> FromButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    default:
      return std::nullopt;
  }
}

// Opened controllers stay with SDL until closed; this keeps their handles by instance id.
std::vector<std::pair<SDL_JoystickID, SDL_GameController*>>& Open() {
  static std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> open;
  return open;
}

void Connect(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Error("Cannot open game controller {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens per controller, so if this one is already listed the extra open is given back
  // and the list keeps one entry per instance id.
  for (const auto& [known, handle] : Open())
    if (known == id) {
      SDL_GameControllerClose(controller);
      return;
    }
  Open().emplace_back(id, controller);
  Log::Info("Game controller connected: {}", SDL_GameControllerName(controller));
}

void Disconnect(SDL_JoystickID id) {
  std::erase_if(Open(), [id](const auto& entry) {
    if (entry.first != id) return false;
    SDL_GameControllerClose(entry.second);
    return true;
  });
}

}  // namespace

void Gamepad::Inject(PadButton button) {
  injected_.push_back(button);
}

std::optional<PadButton> Gamepad::StickPress(int axis, int value) {
  int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
  // Between the marks the held direction stays. From 0, a value of 15000 stays 0 and 20000 gives
  // 1; back at 15000 it is still 1 with no new press, and 11999 settles to 0. A jump from 20000 to
  // -20000 presses the opposite direction without a stop in the middle.
  const int direction = value >= kStickPress ? 1 : value <= -kStickPress ? -1 : held;
  const int settled = (value > -kStickRelease && value < kStickRelease) ? 0 : direction;
  if (settled == held) return std::nullopt;
  held = settled;
  // Coming back to the middle is no press; storing the 0 just above lets the next push count.
  if (settled == 0) return std::nullopt;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) return settled > 0 ? PadButton::Right : PadButton::Left;
  // SDL's vertical axis grows downwards, so a positive value is Down.
  return settled > 0 ? PadButton::Down : PadButton::Up;
}

void Gamepad::HandleSdl(const SDL_Event& event, std::vector<PadButton>& presses) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is the instance id, the
      // key that Open() is searched by.
      Connect(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Disconnect(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const auto button = FromButton(event.cbutton.button)) presses.push_back(*button);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX &&
          event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
        break;
      if (const auto press = StickPress(event.caxis.axis, event.caxis.value))
        presses.push_back(*press);
      break;
    default:
      break;
  }
}

void Gamepad::BeginFrame(std::vector<PadButton> polled) {
  frame_ = std::move(polled);
  std::vector<PadButton> injected = std::move(injected_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly; otherwise a press
  // could show up in a second frame.
  injected_.clear();
  frame_.insert(frame_.end(), injected.begin(), injected.end());
}

int Gamepad::connected() {
  return static_cast<int>(Open().size());
}

void Gamepad::Reset() {
  // Drops presses and stick state only; opened controllers stay open and listed.
  injected_.clear();
  frame_.clear();
  stickX_ = 0;
  stickY_ = 0;
}

}  // namespace engine

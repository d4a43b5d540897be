/*
 * Gathers each frame's pointer events into frame_ from two sources, SDL's queue and the injected
 * list. Update empties frame_, drains SDL when a poll is due, hands the key and pad presses on,
 * then replays the injections in call order. Both sources end in Push, which keeps position_,
 * hasPointer_ and held_ in step with the events. Window events stay out of frame_: they end the
 * hover, invalidate the window or pause the application.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/render/window.h"

namespace engine {

void Input::InjectPointerDown(glm::vec2 screenPosition) {
  injected_.push_back({PointerEvent::Kind::Down, screenPosition});
}

void Input::InjectPointerMove(glm::vec2 screenPosition) {
  injected_.push_back({PointerEvent::Kind::Move, screenPosition});
}

void Input::InjectPointerUp(glm::vec2 screenPosition) {
  injected_.push_back({PointerEvent::Kind::Up, screenPosition});
}

void Input::InjectWheel(glm::vec2 delta) {
  injected_.push_back({PointerEvent::Kind::Wheel, glm::vec2(0), delta});
}

void Input::Update() {
  frame_.clear();
  std::vector<PadButton> pad;
  std::vector<KeyPress> keys;
  // With an interval of 3, SDL is read on every third call. In between, keys and pad stay empty,
  // yet both BeginFrame calls still run, so old presses do not linger.
  if (++framesSincePoll_ >= pollInterval_) {
    framesSincePoll_ = 0;
    keys = PollSdl(pad);
  }
  Keyboard::BeginFrame(std::move(keys));
  Gamepad::BeginFrame(std::move(pad));
  // Moved out first: a handler may inject again, for the next frame.
  std::vector<PointerEvent> injected = std::move(injected_);
  injected_.clear();
  // Injected input takes over from the mouse, so hovering ends until a real mouse event sets it
  // again.
  if (!injected.empty()) mouseHovers_ = false;
  for (const PointerEvent& event : injected) Push(event);
}

void Input::Reset() {
  injected_.clear();
  frame_.clear();
  position_ = glm::vec2(0);
  hasPointer_ = false;
  held_ = false;
  mouseHovers_ = false;
  finger_ = -1;
  away_ = false;
  Keyboard::Reset();
  Gamepad::Reset();
}

void Input::Push(PointerEvent event) {
  if (event.kind == PointerEvent::Kind::Wheel) {
    // A wheel event brings no position of its own and takes the pointer's last one. It leaves
    // hasPointer_ alone, as scrolling does not show where a pointer is.
    event.position = position_;
  } else {
    position_ = event.position;
    hasPointer_ = true;
    if (event.kind == PointerEvent::Kind::Down) held_ = true;
    if (event.kind == PointerEvent::Kind::Up) held_ = false;
  }
  frame_.push_back(event);
}

// Minimising usually also takes the focus: the game hears of it once. A browser tab going out of
// sight arrives as the window hidden, and coming back as shown.
void Input::WindowEvent(unsigned char event) {
  if (event == SDL_WINDOWEVENT_LEAVE) mouseHovers_ = false;
  // What the window showed may be gone: uncovered, resized or back from the task bar.
  if (event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SIZE_CHANGED ||
      event == SDL_WINDOWEVENT_SHOWN || event == SDL_WINDOWEVENT_RESTORED)
    Window::Invalidate();
  const bool away = event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED ||
                    event == SDL_WINDOWEVENT_HIDDEN;
  const bool back = event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_SHOWN;
  // Only a change of state passes. Minimised followed by focus lost finds away_ already true at
  // the second event, and a focus gain with no loss before it is ignored.
  if ((!away && !back) || away == away_) return;
  away_ = away;
  Application::Pause(away);
}

std::vector<KeyPress> Input::PollSdl(std::vector<PadButton>& pad) {
  std::vector<KeyPress> keys;
  // Without SDL's event subsystem there is no queue to read; injected input still works.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return keys;
  Window* window = Window::Current();
  // Touch positions are fractions of the window, so x 0.5 on a size of 800 gives 400. Mouse
  // positions are in points: x 100 at 2 pixels per point gives 200.
  const glm::vec2 screen = window ? glm::vec2(window->size()) : glm::vec2(0);
  const glm::vec2 perPoint = window ? window->pixelsPerPoint() : glm::vec2(1);
  using Kind = PointerEvent::Kind;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    Gamepad::HandleSdl(e, pad);
    switch (e.type) {
      case SDL_QUIT:
        Application::RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        WindowEvent(e.window.event);
        break;
      case SDL_KEYDOWN:
        if (const auto press = Keyboard::FromSdl(e)) keys.push_back(*press);
        break;
      // Mouse events that SDL synthesises from touches are skipped: the finger events carry them.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseHovers_ = true;
        Push({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
              glm::vec2(e.button.x, e.button.y) * perPoint});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        mouseHovers_ = true;
        Push({Kind::Move, glm::vec2(e.motion.x, e.motion.y) * perPoint});
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // SDL reports flipped scrolling with opposite signs; multiplying by -1 turns it back, so
        // -2 becomes 2.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Push({Kind::Wheel, glm::vec2(0), glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip});
        break;
      }
      // The first finger down is the pointer until it lifts; others are ignored.
      case SDL_FINGERDOWN:
        // -1 means no finger is followed. A second finger landing now is dropped, and its moves
        // and lift fail the id checks below.
        if (finger_ >= 0) break;
        mouseHovers_ = false;
        finger_ = static_cast<long long>(e.tfinger.fingerId);
        Push({Kind::Down, glm::vec2(e.tfinger.x, e.tfinger.y) * screen});
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(e.tfinger.fingerId) == finger_)
          Push({Kind::Move, glm::vec2(e.tfinger.x, e.tfinger.y) * screen});
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
        // Frees the pointer for the next finger that lands. One already resting on the screen does
        // not take over, since only a finger-down event sets the id.
        finger_ = -1;
        Push({Kind::Up, glm::vec2(e.tfinger.x, e.tfinger.y) * screen});
        break;
      default:
        break;
    }
  }
  return keys;
}

}  // namespace engine

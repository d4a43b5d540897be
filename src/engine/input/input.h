#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"

namespace engine {

// A pointer event in screen pixels (top-left origin). The left mouse button and the first touch
// finger are the same pointer.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Wheel };
  Kind kind;
  glm::vec2 position;
  // Wheel steps (x right, y away from the user); zero for the other kinds.
  glm::vec2 wheel{0};
};

// The pointer, fed by SDL events and by injection. Injected events are processed in the next
// input phase exactly like real ones.
class Input {
 public:
  static void InjectPointerDown(glm::vec2 screenPosition);
  static void InjectPointerMove(glm::vec2 screenPosition);
  static void InjectPointerUp(glm::vec2 screenPosition);
  // At the current pointer position.
  static void InjectWheel(glm::vec2 delta);

  // The input phase: polls SDL (quit requests, focus loss, minimising and restore go to
  // Application; key presses to Keyboard, controllers to Gamepad) and takes the injected events;
  // they become this frame's events.
  static void Update();
  // SDL's event queue is read every `frames` frames (1 by default). A headless run, which has
  // nobody at the keys, reads it seldom: only a quit signal arrives there, and it can wait.
  static void SetPollInterval(int frames) { pollInterval_ = frames < 1 ? 1 : frames; }
  static const std::vector<PointerEvent>& frameEvents() { return frame_; }

  // Last known pointer position.
  static glm::vec2 pointerPosition() { return position_; }
  // The pointer has been seen at least once.
  static bool hasPointer() { return hasPointer_; }
  // The button or finger is held.
  static bool pointerHeld() { return held_; }
  // The pointer is a mouse inside the window (not a finger, not injected): it can hover.
  static bool mouseHovers() { return mouseHovers_; }

  // Drops pending events, pointer and key state (in-process restart, tests).
  static void Reset();

 private:
  static void Push(PointerEvent event);
  // The key presses it polled; the pad's go to pad.
  static std::vector<KeyPress> PollSdl(std::vector<PadButton>& pad);
  static void WindowEvent(unsigned char event);

  static inline std::vector<PointerEvent> injected_;
  static inline std::vector<PointerEvent> frame_;
  static inline glm::vec2 position_{0};
  static inline bool hasPointer_ = false;
  static inline bool held_ = false;
  static inline bool mouseHovers_ = false;
  static inline long long finger_ = -1;
  // The window lost the focus or was minimised, and has not had the focus back.
  static inline bool away_ = false;
  static inline int pollInterval_ = 1;
  static inline int framesSincePoll_ = 0;
};

}  // namespace engine

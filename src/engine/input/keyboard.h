#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

// The keys the game answers to; every other key is ignored.
enum class Key {
  Escape,
  Space,
  Enter,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  P,
  M,
  F1,
  F11,
  Question,
};

// One press of a key (repeats of a held key are not presses), with Alt held or not.
struct KeyPress {
  Key key;
  bool alt = false;
  bool operator==(const KeyPress&) const = default;
};

// Key presses of the frame, fed by SDL key events and by injection. Injected presses arrive in
// the next input phase exactly like real ones.
class Keyboard {
 public:
  static void Inject(KeyPress press);
  // The press named as a script writes it: "Escape", "Space", "Enter", "1" … "9", "P", "M",
  // "F1", "F11", "?", with an optional "Alt+" in front; letters and F in either case.
  static std::optional<KeyPress> FromName(std::string_view name);
  static std::string Name(KeyPress press);

  // The press an SDL event carries, if it is one the game knows.
  static std::optional<KeyPress> FromSdl(const SDL_Event& event);
  // Input's phase: the SDL presses it polled, then the injected ones, become this frame's.
  static void BeginFrame(std::vector<KeyPress> polled);
  static const std::vector<KeyPress>& framePresses() { return frame_; }
  static void Reset();

 private:
  static inline std::vector<KeyPress> injected_;
  static inline std::vector<KeyPress> frame_;
};

}  // namespace engine

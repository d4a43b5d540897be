/*
 * Turns SDL key-down events and script-written names into key presses, and holds the list of
 * presses for the current frame. FromSdl translates one event through FromKeycode, while FromName
 * and Name both read the kNames table, so the two directions agree on spelling. Injected presses
 * wait in their own queue until BeginFrame appends them after the polled ones. Both lists are
 * static, so Reset has to empty them.
 */
#include "engine/input/keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <SDL.h>

namespace engine {

namespace {

struct KeyName {
  Key key;
  std::string_view name;
};

constexpr std::array kNames{
    KeyName{Key::Escape, "Escape"}, KeyName{Key::Space, "Space"}, KeyName{Key::Enter, "Enter"},
    KeyName{Key::Digit1, "1"},      KeyName{Key::Digit2, "2"},    KeyName{Key::Digit3, "3"},
    KeyName{Key::Digit4, "4"},      KeyName{Key::Digit5, "5"},    KeyName{Key::Digit6, "6"},
    KeyName{Key::Digit7, "7"},      KeyName{Key::Digit8, "8"},    KeyName{Key::Digit9, "9"},
    KeyName{Key::P, "P"},           KeyName{Key::M, "M"},         KeyName{Key::F1, "F1"},
    KeyName{Key::F11, "F11"},       KeyName{Key::Question, "?"},
};

// The four-iterator std::equal also compares lengths, so "F1" does not match "F11". The casts
// matter because std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<Key> FromKeycode(SDL_Keycode code, Uint16 mods) {
  // Relies on Digit1 to Digit9 being consecutive in Key: SDLK_3 is two past SDLK_1 and gives
  // Digit1 + 2, which is Digit3.
  if (code >= SDLK_1 && code <= SDLK_9) return static_cast<Key>(int(Key::Digit1) + code - SDLK_1);
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
    return static_cast<Key>(int(Key::Digit1) + code - SDLK_KP_1);
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_p:
      return Key::P;
    case SDLK_m:
      return Key::M;
    case SDLK_F1:
      return Key::F1;
    case SDLK_F11:
      return Key::F11;
    case SDLK_QUESTION:
      return Key::Question;
    // "?" is Shift+/ on the common layouts.
    case SDLK_SLASH:
      if (mods & KMOD_SHIFT) return Key::Question;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

void Keyboard::Inject(KeyPress press) {
  injected_.push_back(press);
}

std::optional<KeyPress> Keyboard::FromName(std::string_view name) {
  KeyPress press{Key::Escape};
  constexpr std::string_view kAlt = "Alt+";
  // A bare "Alt+" fails the strict size test, keeps its prefix and matches no table entry, so the
  // result is nullopt.
  if (name.size() > kAlt.size() && SameLetters(name.substr(0, kAlt.size()), kAlt)) {
    press.alt = true;
    name.remove_prefix(kAlt.size());
  }
  for (const KeyName& entry : kNames) {
    if (SameLetters(entry.name, name)) {
      press.key = entry.key;
      return press;
    }
  }
  return std::nullopt;
}

std::string Keyboard::Name(KeyPress press) {
  for (const KeyName& entry : kNames)
    if (entry.key == press.key) return (press.alt ? "Alt+" : "") + std::string(entry.name);
  return "?";
}

std::optional<KeyPress> Keyboard::FromSdl(const SDL_Event& event) {
  // The type is tested first because event.key is only meaningful for keyboard events.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return std::nullopt;
  const Uint16 mods = event.key.keysym.mod;
  const auto key = FromKeycode(event.key.keysym.sym, mods);
  if (!key) return std::nullopt;
  return KeyPress{*key, (mods & KMOD_ALT) != 0};
}

void Keyboard::BeginFrame(std::vector<KeyPress> polled) {
  // Replaces last frame's presses, whether or not they were read.
  frame_ = std::move(polled);
  // Moved out first: a handler may inject again, for the next frame.
  std::vector<KeyPress> injected = std::move(injected_);
  injected_.clear();
  frame_.insert(frame_.end(), injected.begin(), injected.end());
}

void Keyboard::Reset() {
  injected_.clear();
  frame_.clear();
}

}  // namespace engine

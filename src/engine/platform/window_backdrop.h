#pragma once

struct SDL_Surface;
struct SDL_Window;

namespace engine {

// Under X11 a window that is mapped shows its background until the program puts pixels in it:
// black for the moment between SDL mapping the window and the first frame reaching it. Making
// the first frame the window's background closes that gap, since the server paints it as the
// window appears. Elsewhere (Wayland, the browser) a window shows nothing before its first
// picture anyway, and these do nothing.
class WindowBackdrop {
 public:
  // The window's background becomes a copy of frame (the picture it is about to show).
  static void Set(SDL_Window* window, SDL_Surface* frame);
  // Back to no background, once the window shows its own pixels (a later size or exposure
  // must not tile the old picture).
  static void Clear(SDL_Window* window);
};

}  // namespace engine

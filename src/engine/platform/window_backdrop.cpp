/*
 * Copies a software surface into an X11 pixmap and makes that the window's background, or takes
 * the background away again. Both calls first fetch the native display and window through SDL and
 * quietly do nothing when the window is not an X11 one. Without EPOCH_X11 their bodies are empty.
 */
#include "engine/platform/window_backdrop.h"

#include <SDL.h>

#ifdef EPOCH_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace engine {

#ifdef EPOCH_X11
namespace {

struct X11Window {
  Display* display = nullptr;
  ::Window window = 0;
};

X11Window X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it must be set ahead of the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

}  // namespace

void WindowBackdrop::Set(SDL_Window* window, SDL_Surface* frame) {
  const X11Window x = X11Of(window);
  if (!x.display || !frame || frame->format->BytesPerPixel != 4) return;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x.display, x.window, &attributes) || attributes.depth < 24) return;
  XImage* image =
      XCreateImage(x.display, attributes.visual, attributes.depth, ZPixmap, 0,
                   static_cast<char*>(frame->pixels), frame->w, frame->h, 32, frame->pitch);
  if (!image) return;
  const Pixmap picture = XCreatePixmap(x.display, x.window, frame->w, frame->h, attributes.depth);
  GC gc = XCreateGC(x.display, picture, 0, nullptr);
  XPutImage(x.display, picture, gc, image, 0, 0, 0, 0, frame->w, frame->h);
  XFreeGC(x.display, gc);
  // The pixels are the surface's.
  image->data = nullptr;
  // XDestroyImage would free the data pointer as well, so it has to be null by now.
  XDestroyImage(image);
  XSetWindowBackgroundPixmap(x.display, x.window, picture);
  // The window keeps what it needs of it.
  XFreePixmap(x.display, picture);
  // Xlib buffers requests; flushing sends them now instead of with some later call.
  XFlush(x.display);
}

void WindowBackdrop::Clear(SDL_Window* window) {
  const X11Window x = X11Of(window);
  if (!x.display) return;
  XSetWindowBackgroundPixmap(x.display, x.window, None);
  XFlush(x.display);
}

#else

void WindowBackdrop::Set(SDL_Window*, SDL_Surface*) {}
void WindowBackdrop::Clear(SDL_Window*) {}

#endif

}  // namespace engine

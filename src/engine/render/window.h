#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/window_geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class LayerCache;

struct WindowOptions {
  std::string title = "Epoch Lanes";
  int width = 1280;
  int height = 720;
  // Where the window's top-left corner goes on the desktop; centred on the first display when
  // unset. Size and position are fitted onto the displays there are (ClampToDisplays).
  std::optional<glm::ivec2> position;
  // Desktop fullscreen.
  bool fullscreen = false;
  // No display: SDL's dummy video driver and a software renderer into an in-memory surface.
  bool headless = false;
  // Draws every frame. Off, frames are simulated only and a picture is drawn just for a
  // screenshot: nothing the game reads depends on drawing.
  bool drawFrames = true;
  // With a display: the window appears once its first frame is drawn, never black before it.
  bool showOnFirstFrame = false;
};

// How far a window's frame reaches beyond its client area at the top and on the left.
struct FrameBorders {
  int top = 0;
  int left = 0;
};

// The one window (or headless framebuffer) the app draws into. Opening it plugs input (pointer
// events, quit, focus) and, unless told not to draw frames, drawing (every canvas, then present)
// into Application's frame.
class Window {
 public:
  // Replaces any open window. False when SDL cannot make one (the reason logged), and, unlogged,
  // when no display can show a window: SDL found none and fell back on a display-less driver.
  static bool Open(const WindowOptions& options);
  // Also unplugs the frame hooks. Textures made for this window read as lost afterwards.
  static void Close();
  // Null while no window is open.
  static Window* Current() { return current_.get(); }
  // Bumped whenever a renderer is made or destroyed; textures check it.
  static uint64_t generation() { return generation_; }

  // Clears, draws every canvas and presents: the frame's render hook. Nothing while the window
  // is not shown, and nothing when the frame would draw exactly what is on screen already.
  static void PresentFrame();
  // What is on screen must be drawn again at the next frame (the window was uncovered, resized).
  static void Invalidate();
  // Draws the current frame and writes it as a PNG. False, logged, on failure.
  static bool Screenshot(const std::string& path);

  ~Window();
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  // The drawable size in pixels (window or framebuffer).
  glm::ivec2 size() const;
  // Drawable pixels per unit of the window's own coordinates (which mouse events use): above 1
  // on a high-density screen that draws at its full resolution (a phone's browser), else 1.
  glm::vec2 pixelsPerPoint() const;
  // Frames drawn and presented so far (screenshots not counted).
  int64_t presentedFrames() const { return presentedFrames_; }
  // Frames in a row, up to the last one, that would have drawn what was on screen already and
  // so were not presented.
  int64_t restingFrames() const { return restingFrames_; }
  const LayerCache& layers() const { return *layers_; }
  bool headless() const { return framebuffer_ != nullptr; }
  // Desktop fullscreen or a window; headless, only remembered.
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  // The window's place and size out of full screen (while full screen, the ones it goes back
  // to), to be restored at the next start: the place is the frame's, which is what a new window
  // is placed by (the client area less the move the window manager gave it when it opened, or
  // less the borders it reports). Headless: the framebuffer's size at the origin.
  WindowGeometry geometry() const;
  // Where geometry() learns the frame's borders when it has not seen the window manager move the
  // client area in the first frames: SDL's report unless set (empty resets it), so a test can
  // stand in for a window manager that draws a title bar. Nullopt: not known.
  using BordersSource = std::function<std::optional<FrameBorders>(SDL_Window*)>;
  static void SetBordersSource(BordersSource source) { bordersSource_ = std::move(source); }
  // The usable area of every display, the first being the primary one; empty headless.
  static std::vector<PixelRect> Displays();
  // False while the window is minimised or hidden: nobody sees a frame, none is drawn. A
  // headless framebuffer always counts as shown.
  bool shown() const;
  // The framebuffer of a headless window (null with a display).
  SDL_Surface* framebuffer() const { return framebuffer_; }

 private:
  Window();
  bool Create(const WindowOptions& options);
  void CreateOnDisplay(const WindowOptions& options);
  static std::optional<FrameBorders> Borders(SDL_Window* window);
  void LearnPlacement();
  // Every canvas into frame_, without drawing a pixel.
  void RecordFrame();
  void DrawFrame();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* framebuffer_ = nullptr;
  bool videoStarted_ = false;
  bool fullscreen_ = false;
  // Where the window goes back to from full screen.
  PixelRect windowed_;
  // Where the window was asked to open, and how far from it the window manager put the client
  // area, as seen in the first frames (none: it stayed where asked, or moved later).
  glm::ivec2 asked_{0};
  std::optional<glm::ivec2> placementOffset_;
  int placementFramesLeft_ = 0;
  int64_t presentedFrames_ = 0;
  int64_t restingFrames_ = 0;
  bool mustPresent_ = true;
  // Hidden until its first frame is presented (WindowOptions::showOnFirstFrame).
  bool revealPending_ = false;
  DrawList frame_;
  std::unique_ptr<LayerCache> layers_;
  // The sprite cache's member of the state dump.
  Subscription dump_;

  static inline std::unique_ptr<Window> current_;
  static inline uint64_t generation_ = 0;
  static inline BordersSource bordersSource_;
};

}  // namespace engine

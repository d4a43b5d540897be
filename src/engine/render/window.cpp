#include "engine/render/window.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/automation/dump_registry.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/platform/gpu_probe.h"
#include "engine/platform/log.h"
#include "engine/platform/window_backdrop.h"
#include "engine/render/layer_cache.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr unsigned kGlRenderer = 0x1F01;
// Frames in which a move of the new window counts as the window manager placing it.
constexpr int kPlacementFrames = 60;

// The name of the OpenGL implementation behind an "accelerated" renderer that in truth draws on
// the CPU (Mesa's llvmpipe, softpipe or swrast on a machine without a GPU); empty for a GPU.
// Such a driver costs more CPU and tens of megabytes more than SDL's own software renderer.
std::string CpuGlDriver(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name).find("opengl") == std::string_view::npos)
    return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return "";
  const std::string driver(reinterpret_cast<const char*>(name));
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (driver.find(cpu) != std::string::npos) return driver;
  return "";
}

// With no display to talk to, SDL falls back on a driver that has none: a window there opens
// fine and is never seen. Asked for by name, such a driver is what the caller wants.
bool FellBackWithoutADisplay() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// The window's rect on the desktop: where asked (else centred on the first display), fitted
// onto the displays there are now.
PixelRect PlaceOnDisplays(const WindowOptions& options) {
  const std::vector<PixelRect> displays = Window::Displays();
  PixelRect rect{glm::ivec2(0), {options.width, options.height}};
  if (options.position)
    rect.position = *options.position;
  else if (!displays.empty())
    rect.position = displays.front().position + (displays.front().size - rect.size) / 2;
  return ClampToDisplays(rect, displays);
}

}  // namespace

Window::Window() : layers_(std::make_unique<LayerCache>()) {}

bool Window::Open(const WindowOptions& options) {
  Close();
  std::unique_ptr<Window> window(new Window());
  if (!window->Create(options)) return false;
  current_ = std::move(window);
  ++generation_;
  Application::SetInputHook([] {
    Input::Update();
    EventSystem::Update();
  });
  Application::SetRenderHook(options.drawFrames ? &Window::PresentFrame : nullptr);
  current_->dump_ = DumpRegistry::Add("spriteCache", [] {
    return nlohmann::ordered_json{{"bytes", Sprite::textureBytes()},
                                  {"budget", Sprite::textureBudget()},
                                  {"textures", Sprite::textureCount()},
                                  {"evictions", Sprite::evictions()}};
  });
  return true;
}

void Window::Close() {
  if (!current_) return;
  Application::SetInputHook({});
  Application::SetRenderHook({});
  current_.reset();
}

bool Window::Create(const WindowOptions& options) {
  // Headless wins over any SDL_VIDEODRIVER in the environment; a later windowed open must not
  // inherit it.
  if (options.headless)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Error("Cannot start SDL video: {}", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  // Pads are optional: a game without them still runs.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Info("No game controller support: {}", SDL_GetError());
  if (!options.headless && FellBackWithoutADisplay()) return false;
  if (options.headless) {
    framebuffer_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
    renderer_ = framebuffer_ ? SDL_CreateSoftwareRenderer(framebuffer_) : nullptr;
  } else {
    CreateOnDisplay(options);
  }
  if (!renderer_) {
    Log::Error("Cannot open a {}x{} {}: {}", options.width, options.height,
               options.headless ? "framebuffer" : "window", SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fullscreen_ = options.fullscreen;
  return true;
}

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen && !fullscreen_ && window_) windowed_ = geometry().rect;
  if (window_ && SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
    Log::Error("Cannot {} full screen: {}", fullscreen ? "go" : "leave", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

// A window and its renderer: the GPU's when there is one, else SDL's own software renderer.
void Window::CreateOnDisplay(const WindowOptions& options) {
  // High density: a browser then sizes its canvas by the device pixel ratio.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.showOnFirstFrame) flags |= SDL_WINDOW_HIDDEN;
  revealPending_ = options.showOnFirstFrame;
  windowed_ = PlaceOnDisplays(options);
  asked_ = windowed_.position;
  placementFramesLeft_ = options.fullscreen ? 0 : kPlacementFrames;
  auto create = [&] {
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), windowed_.position.x, windowed_.position.y,
                         windowed_.size.x, windowed_.size.y, flags);
#ifndef __EMSCRIPTEN__
    // A browser's canvas takes the size the page gives it; a minimum would fix its size instead.
    if (window) SDL_SetWindowMinimumSize(window, kMinimumWindowSize.x, kMinimumWindowSize.y);
#endif
    return window;
  };
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  const bool accelerate = chosen || MayHaveGpu();
  if (!accelerate) {
    Log::Info("No GPU on this machine; drawing in software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  window_ = create();
  if (window_ && accelerate) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A driver the player chose stays; a CPU one found by SDL gives way to SDL's own.
    const std::string cpuDriver = renderer_ && !chosen ? CpuGlDriver(renderer_) : "";
    if (!cpuDriver.empty()) {
      Log::Info("The OpenGL driver draws on the CPU ({}); drawing in software", cpuDriver);
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      SDL_DestroyWindow(window_);
      // The window's pixels go straight to the display, not through that driver again.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      window_ = create();
    } else if (!renderer_) {
      Log::Info("No hardware renderer ({}); drawing in software", SDL_GetError());
    }
  }
  if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

Window::~Window() {
  layers_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (framebuffer_) SDL_FreeSurface(framebuffer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(kSubsystems);
  // Also at exit, whatever order static objects go in: textures still around read as lost.
  ++generation_;
}

WindowGeometry Window::geometry() const {
  if (!window_) return {{glm::ivec2(0), size()}, fullscreen_};
  if (fullscreen_) return {windowed_, true};
  PixelRect rect;
  SDL_GetWindowPosition(window_, &rect.position.x, &rect.position.y);
  SDL_GetWindowSize(window_, &rect.size.x, &rect.size.y);
  // SDL reports where the client area is but places a new window by its frame: kept as it is
  // reported, the window would open lower by the title bar's height at every launch.
  // What the window manager did to this window is surer than what it reports: some report no
  // borders and still move the client area by their frame's width.
  if (placementOffset_) {
    rect.position -= *placementOffset_;
  } else if (const std::optional<FrameBorders> borders = Borders(window_)) {
    rect.position -= glm::ivec2(borders->left, borders->top);
  }
  return {rect, false};
}

// A window manager moves the client area when it puts its frame around the window, a few events
// after the window shows; no player moves a window that soon.
void Window::LearnPlacement() {
  if (placementFramesLeft_ <= 0 || !window_ || fullscreen_) return;
  --placementFramesLeft_;
  glm::ivec2 at;
  SDL_GetWindowPosition(window_, &at.x, &at.y);
  if (at == asked_) return;
  placementOffset_ = at - asked_;
  placementFramesLeft_ = 0;
}

std::optional<FrameBorders> Window::Borders(SDL_Window* window) {
  if (bordersSource_) return bordersSource_(window);
  FrameBorders borders;
  if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, nullptr, nullptr) != 0)
    return std::nullopt;
  return borders;
}

std::vector<PixelRect> Window::Displays() {
  std::vector<PixelRect> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0)
      displays.push_back({{area.x, area.y}, {area.w, area.h}});
  }
  return displays;
}

glm::ivec2 Window::size() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

glm::vec2 Window::pixelsPerPoint() const {
  if (!window_) return glm::vec2(1);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const glm::ivec2 pixels = size();
  if (w <= 0 || h <= 0 || pixels.x <= 0 || pixels.y <= 0) return glm::vec2(1);
  return glm::vec2(pixels) / glm::vec2(w, h);
}

bool Window::shown() const {
  if (!window_) return true;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::RecordFrame() {
  frame_.Clear();
  RenderContext context(renderer_, size(), &frame_);
  Canvas::RenderAll(context);
}

void Window::DrawFrame() {
  RecordFrame();
  layers_->Draw(renderer_, size(), frame_);
}

void Window::Invalidate() {
  if (current_) current_->mustPresent_ = true;
}

void Window::PresentFrame() {
  if (!current_ || (!current_->shown() && !current_->revealPending_)) return;
  Window& window = *current_;
  window.LearnPlacement();
  const uint64_t frameStart = Sprite::UseCount();
  window.RecordFrame();
  if (RenderContext::cachedDrawing() && !window.mustPresent_ &&
      window.layers_->SameAsLast(window.frame_)) {
    ++window.restingFrames_;
    return;
  }
  window.layers_->Draw(window.renderer_, window.size(), window.frame_);
  SDL_RenderPresent(window.renderer_);
  window.mustPresent_ = false;
  window.restingFrames_ = 0;
  ++window.presentedFrames_;
  Sprite::TrimTextures(frameStart);
  if (std::exchange(window.revealPending_, false)) {
    // In software the frame is still in the window's surface: the window appears showing it as
    // its background, then it is put on screen again at once. A GPU's back buffer is undefined
    // after a present, so there it is drawn again.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(window.renderer_, &info) == 0 &&
                          (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Surface* surface = software ? SDL_GetWindowSurface(window.window_) : nullptr;
    if (surface) WindowBackdrop::Set(window.window_, surface);
    SDL_ShowWindow(window.window_);
    if (!software) window.layers_->Draw(window.renderer_, window.size(), window.frame_);
    SDL_RenderPresent(window.renderer_);
    if (surface) WindowBackdrop::Clear(window.window_);
  }
}

bool Window::Screenshot(const std::string& path) {
  if (!current_) {
    Log::Error("Cannot take screenshot {}: no window is open", path);
    return false;
  }
  // Drawn again: after a present the back buffer of a hardware renderer is undefined.
  const uint64_t frameStart = Sprite::UseCount();
  current_->DrawFrame();
  Sprite::TrimTextures(frameStart);
  const glm::ivec2 size = current_->size();
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(current_->renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         shot->pixels, shot->pitch) == 0;
  if (ok) {
    const auto folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) Log::Error("Cannot take screenshot {}: {}", path, SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine

/*
 * Gives UI tests a fresh engine, a window and a root canvas, then lets them build widgets, run
 * frames and inspect pixels. SetUp clears the static input and event state before opening the
 * window and creating the canvas. Placement, tapping and pixel reading all take canvas
 * coordinates, and the last two convert them through Canvas::CanvasToScreen. Pixel helpers read
 * what the renderer holds, so a test calls Draw first.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// A headless window of the reference size (one screen pixel per canvas unit, Y flipped) with one
// canvas; helpers to place rects in canvas coordinates and read pixels back.
class UiTest : public EngineTest {
 protected:
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;

  void SetUp() override {
    EngineTest::SetUp();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    OpenWindow(kWidth, kHeight);
    canvas = MakeCanvas("Canvas");
  }
  // The base class tears down while the window is still open, and the window closes after it.
  // Input and event state are static, so they are reset again to keep one test's pointer events
  // out of the next.
  void TearDown() override {
    EngineTest::TearDown();
    engine::Window::Close();
    engine::Input::Reset();
    engine::EventSystem::Reset();
  }

  // Kept apart from SetUp so that a test can close the window and open another size. ASSERT_TRUE
  // needs a function returning void.
  void OpenWindow(int width, int height) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    ASSERT_TRUE(engine::Window::Open(options));
  }

  static engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return object;
  }

  // A rect at canvas position (x, y) (bottom-left corner) and size, anchored bottom-left.
  static engine::RectTransform* Place(engine::GameObject* parent, const std::string& name,
                                      engine::Rect at) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    // With anchors and pivot at zero, the anchored position is the bottom-left corner measured
    // from the parent's bottom-left, and the size delta is the full size. Under the canvas, {100,
    // 100, 400, 100} covers x 100 to 500 and y 100 to 200; under another parent the position is
    // relative to that parent.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(at.size());
    rect->SetAnchoredPosition(at.min());
    return rect;
  }

  static engine::Image* AddImage(engine::GameObject* parent, const std::string& name,
                                 engine::Rect at, glm::vec4 color = glm::vec4(1)) {
    auto* image = Place(parent, name, at)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
  }

  // A bitmap sprite: left half `left`, right half `right` (ARGB).
  static std::shared_ptr<engine::Sprite> TwoToneSprite(int size, uint32_t left, uint32_t right) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y) {
      // The pitch is the row length in bytes and may include padding, so the row address is
      // computed on a byte pointer rather than as y * size.
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      // With an odd size the right half gets the extra column: for size 5, columns 0 and 1 are
      // left and 2 to 4 are right.
      for (int x = 0; x < size; ++x) row[x] = x < size / 2 ? left : right;
    }
    return engine::Sprite::FromSurface(surface);
  }

  static void Draw() { engine::Window::PresentFrame(); }

  // The drawn pixel (ARGB) at a canvas point.
  static uint32_t PixelAt(glm::vec2 canvasPoint) {
    const glm::vec2 screen = engine::Canvas::CanvasToScreen(canvasPoint);
    SDL_Rect one{static_cast<int>(screen.x), static_cast<int>(screen.y), 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(engine::Window::Current()->renderer(), &one, SDL_PIXELFORMAT_ARGB8888,
                         &pixel, 4);
    // The alpha byte is dropped so the result compares directly with the colour constants below:
    // 0xFFFF0000 becomes 0xFF0000.
    return pixel & 0xFFFFFFu;
  }

  // Whether anything but black was drawn inside a canvas rect.
  static bool AnyDrawn(engine::Rect area) {
    // Screen Y runs downwards, so the rect's upper edge is where reading starts. In the default
    // window {100, 100, 400, 100} has its top-left at canvas (100, 200), which is screen (100,
    // 880), and rows 880 to 979 are read.
    const glm::vec2 topLeft = engine::Canvas::CanvasToScreen({area.x, area.y + area.height});
    // The buffer is measured in screen pixels, so the canvas size is multiplied by the current
    // scale; fractions are cut off.
    const glm::ivec2 size(area.size() * engine::Canvas::CurrentFit().scale);
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), size.x, size.y};
    SDL_RenderReadPixels(engine::Window::Current()->renderer(), &rect, SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), size.x * 4);
    // Alpha is masked out because an opaque black pixel is not zero as a whole.
    return std::any_of(pixels.begin(), pixels.end(),
                       [](uint32_t p) { return (p & 0xFFFFFFu) != 0; });
  }

  // Taps a canvas point and runs the frame that delivers it.
  static void Tap(glm::vec2 canvasPoint) {
    const glm::vec2 screen = engine::Canvas::CanvasToScreen(canvasPoint);
    // Press and release are both injected before the single frame, so that frame has to handle the
    // complete tap.
    engine::Input::InjectPointerDown(screen);
    engine::Input::InjectPointerUp(screen);
    engine::Application::StepFrames(1);
  }

  // Colours without an alpha byte, the form PixelAt returns.
  static constexpr uint32_t kBlack = 0x000000;
  static constexpr uint32_t kWhite = 0xFFFFFF;
  static constexpr uint32_t kRed = 0xFF0000;
  static constexpr uint32_t kBlue = 0x0000FF;

  engine::GameObject* canvas = nullptr;
};

// One full draw of the canvas on the 1920×1080 headless software renderer: N alpha-blended 64×64
// sprites at random places (a quarter of them mirrored) and 50 labels, a few of which change text
// every frame. render_copy/N draws the same load with bare SDL_RenderCopy calls, SDL's own
// fastest path, as the reference.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/render/font_cache.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int kSpriteSize = 64;
constexpr int kLabels = 50;
constexpr int kChangedLabelsPerFrame = 5;
constexpr int kLabelSize = 28;

// A soft disc: opaque centre, alpha falling off to the edge, so every pixel blends.
std::shared_ptr<Sprite> SoftDisc() {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kSpriteSize; ++y) {
    // The pitch is in bytes and may be larger than the width times four, so rows are found through
    // it.
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kSpriteSize; ++x) {
      // 31.5 is the middle of pixels 0 to 63. Alpha is full up to d = 0.2, about 6 pixels out,
      // then falls in a straight line: 54 at the middle of an edge, and 0 in the corners, where d
      // is 1.39 and the clamp stops it going negative.
      const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
      const auto alpha = static_cast<uint32_t>(std::clamp(1.2f - d, 0.0f, 1.0f) * 255);
      // Red follows x and blue follows y. The highest value is 63 * 4 = 252, so neither spills
      // into the next channel.
      row[x] = alpha << 24 | static_cast<uint32_t>(x * 4) << 16 | 0x80u << 8 |
               static_cast<uint32_t>(y * 4);
    }
  }
  return Sprite::FromSurface(surface, "disc");
}

struct Placement {
  glm::vec2 position;
  bool mirrored;
};

std::vector<Placement> RandomPlacements(int count) {
  // The fixed seed gives both benchmarks the same places, and a smaller count gets the first
  // places of a larger one.
  std::mt19937 random(1234);
  // The bounds leave room for a whole sprite, so none is clipped at the screen edge and each costs
  // its full area.
  std::uniform_real_distribution<float> x(0, 1920 - kSpriteSize);
  std::uniform_real_distribution<float> y(0, 1080 - kSpriteSize);
  std::vector<Placement> out;
  for (int i = 0; i < count; ++i) out.push_back({{x(random), y(random)}, i % 4 == 0});
  return out;
}

std::string LabelText(int i) {
  return "Label " + std::to_string(i);
}

glm::vec2 LabelPosition(int i) {
  // Five columns by ten rows, with integer division picking the row: label 49 lands at (1600,
  // 955).
  return {200 + (i % 5) * 350, 100 + (i / 5) * 95};
}

bool OpenHeadless() {
  WindowOptions options;
  options.width = 1920;
  options.height = 1080;
  options.headless = true;
  return Window::Open(options);
}

void RenderFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Application::Shutdown();
  if (!OpenHeadless()) return state.SkipWithError("no headless window");
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  const auto disc = SoftDisc();
  for (const Placement& p : RandomPlacements(count)) {
    auto* object = GameObject::CreateWith<RectTransform>("Sprite", root->transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    // With both anchors on one point nothing stretches with the parent, so the size delta is the
    // sprite's whole size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({kSpriteSize, kSpriteSize});
    // A placement is the sprite's lower left corner, and half the size moves it to the centre.
    // RenderCopy reads the same placement as a corner.
    rect->SetAnchoredPosition(p.position + glm::vec2(kSpriteSize / 2));
    // A half turn about y swaps left and right in the flat view.
    if (p.mirrored) rect->SetLocalEulerAngles({0, 180, 0});
    object->AddComponent<Image>()->SetSprite(disc);
  }
  std::vector<Text*> labels;
  for (int i = 0; i < kLabels; ++i) {
    auto* object = GameObject::CreateWith<RectTransform>("Label", root->transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({300, 50});
    rect->SetAnchoredPosition(LabelPosition(i));
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(kLabelSize);
    text->SetText(LabelText(i));
    labels.push_back(text);
  }
  // Every sprite should take the plain-copy path.
  RenderContext probe(Window::Current()->renderer(), Window::Current()->size());
  // Drawn once through a separate context outside the timed loop, just to read how many copies and
  // geometry calls the scene takes.
  Canvas::RenderAll(probe);
  state.counters["copies"] = probe.copyCount();
  state.counters["geometry"] = probe.geometryCount();
  // One untimed present, so that work needed only on the first one stays out of the measurement.
  Window::PresentFrame();
  int frame = 0;
  for (auto _ : state) {
    // The changes move through the labels in groups of five: frame 0 sets labels 0 to 4, frame 1
    // sets 5 to 9, and frame 10 starts again at 0. Numbers go up by 7 a frame for five labels, so
    // no text comes twice in a run and each change needs newly rendered text.
    for (int i = 0; i < kChangedLabelsPerFrame; ++i)
      labels[(frame * kChangedLabelsPerFrame + i) % kLabels]->SetText(
          "Gold " + std::to_string(frame * 7 + i));
    Window::PresentFrame();
    ++frame;
  }
  state.SetComplexityN(count);
  Application::Shutdown();
  Window::Close();
}

void RenderCopy(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  if (!OpenHeadless()) return state.SkipWithError("no headless window");
  SDL_Renderer* renderer = Window::Current()->renderer();
  const auto disc = SoftDisc();
  // The texture is borrowed from the sprite, so disc must stay alive while it is drawn, and it is
  // not among those destroyed below.
  SDL_Texture* texture = disc->TextureFor({kSpriteSize, kSpriteSize})->get();
  std::vector<SDL_Rect> rects;
  // SDL's y runs down from the top while placements run up from the bottom, so a placement at y =
  // 0 gets its top edge at 1016.
  for (const Placement& p : RandomPlacements(count))
    rects.push_back({static_cast<int>(p.position.x),
                     static_cast<int>(1080 - kSpriteSize - p.position.y), kSpriteSize,
                     kSpriteSize});
  // The same label pixels, rendered once: the reference pays no text rendering.
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> labels;
  TTF_Font* font = FontCache::Get(FontCache::DefaultPath(), kLabelSize);
  for (int i = 0; i < kLabels; ++i) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), {255, 255, 255, 255});
    const glm::vec2 centre = LabelPosition(i);
    labels.push_back(
        {SDL_CreateTextureFromSurface(renderer, surface),
         {static_cast<int>(centre.x) - surface->w / 2,
          1080 - static_cast<int>(centre.y) - surface->h / 2, surface->w, surface->h}});
    // The surface can go only now, since the rectangle above still reads its width and height.
    SDL_FreeSurface(surface);
  }
  for (auto _ : state) {
    // The sprites blend with what is under them, so each frame has to start from a cleared target.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const SDL_Rect& r : rects) SDL_RenderCopy(renderer, texture, nullptr, &r);
    for (const auto& [label, r] : labels) SDL_RenderCopy(renderer, label, nullptr, &r);
    SDL_RenderPresent(renderer);
  }
  // These textures were made here and belong to this function. They go before the window closes,
  // because SDL frees a renderer's textures along with it and the pointers would be left dangling.
  for (const auto& label : labels) SDL_DestroyTexture(label.first);
  state.SetComplexityN(count);
  Window::Close();
}

BENCHMARK(RenderFrame)
    ->Name("render_frame")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
// The counts match those of render_frame, so results can be compared pair by pair.
BENCHMARK(RenderCopy)
    ->Name("render_copy")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

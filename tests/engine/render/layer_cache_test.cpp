#include "engine/render/layer_cache.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/render_context.h"
#include "engine/ui/ui_fixture.h"

using engine::Image;

namespace {

class LayerCacheTest : public UiTest {
 protected:
  void TearDown() override {
    engine::RenderContext::SetCachedDrawing(true);
    UiTest::TearDown();
  }

  static std::vector<uint32_t> Screen() {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    SDL_RenderReadPixels(engine::Window::Current()->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), kWidth * 4);
    return pixels;
  }

  // The frame as the caches draw it, and the same frame drawn in full.
  static std::pair<std::vector<uint32_t>, std::vector<uint32_t>> CachedAndPlain() {
    Draw();
    std::vector<uint32_t> cached = Screen();
    engine::RenderContext::SetCachedDrawing(false);
    Draw();
    engine::RenderContext::SetCachedDrawing(true);
    return {std::move(cached), Screen()};
  }
};

// A backdrop, a field over it and a unit walking across, changed one way or another each frame:
// the cached frame must be the plain frame, pixel for pixel, whatever part changed. (Turned and
// resized art is drawn another way by the caches, so the unit keeps its size and stays upright.)
TEST_F(LayerCacheTest, EveryFrameMatchesTheFullDrawWhateverChanged) {
  Image* backdrop = AddImage(canvas, "Backdrop", {0, 0, 1920, 1080}, {0.2f, 0.3f, 0.4f, 1});
  Image* field = AddImage(canvas, "Field", {100, 100, 1700, 500}, {0.1f, 0.6f, 0.2f, 0.8f});
  Image* unit = AddImage(canvas, "Unit", {200, 200, 64, 64});
  unit->SetSprite(TwoToneSprite(64, 0xFFFF0000, 0x800000FF));
  auto* unitRect = static_cast<engine::RectTransform*>(unit->transform());
  struct Step {
    const char* name;
    void (*change)(Image* backdrop, Image* field, engine::RectTransform* unit);
  };
  const Step steps[] = {
      {"first frame", [](Image*, Image*, engine::RectTransform*) {}},
      {"the unit walks",
       [](Image*, Image*, engine::RectTransform* u) {
         u->SetAnchoredPosition({260, 200});
       }},
      {"the unit walks on",
       [](Image*, Image*, engine::RectTransform* u) {
         u->SetAnchoredPosition({320, 210});
       }},
      {"the backdrop changes colour",
       [](Image* b, Image*, engine::RectTransform*) {
         b->SetColor({0.5f, 0.1f, 0.1f, 1});
       }},
      {"the field goes",
       [](Image*, Image* f, engine::RectTransform*) { f->gameObject()->SetActive(false); }},
      {"the field comes back fainter",
       [](Image*, Image* f, engine::RectTransform*) {
         f->gameObject()->SetActive(true);
         f->SetAlpha(0.4f);
       }},
      {"nothing changes", [](Image*, Image*, engine::RectTransform*) {}},
  };
  bool layerUsed = false;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(backdrop, field, unitRect);
    const auto [cached, plain] = CachedAndPlain();
    EXPECT_TRUE(cached == plain);
    layerUsed |= engine::Window::Current()->layers().layerCommands() > 0;
  }
  EXPECT_TRUE(layerUsed);
}

// A frame that draws what is on screen already is not presented again; any change is.
TEST_F(LayerCacheTest, AStillFrameRestsAndAChangeWakesIt) {
  Image* box = AddImage(canvas, "Box", {100, 100, 300, 300}, {1, 0, 0, 1});
  engine::Window* window = engine::Window::Current();
  Draw();
  const int64_t presented = window->presentedFrames();
  Draw();
  Draw();
  EXPECT_EQ(window->presentedFrames(), presented);
  EXPECT_EQ(window->restingFrames(), 2);
  box->SetColor({0, 0, 1, 1});
  Draw();
  EXPECT_EQ(window->presentedFrames(), presented + 1);
  EXPECT_EQ(window->restingFrames(), 0);
  EXPECT_EQ(PixelAt({200, 200}), kBlue);
  engine::Window::Invalidate();
  Draw();
  EXPECT_EQ(window->presentedFrames(), presented + 2);
}

}  // namespace

/*
 * Checks a sprite's size and its texture memory. The size found for an SVG must equal that of the
 * surface SDL_image makes from the same text. Texture bytes and the budget are shared by all
 * sprites, so the memory test compares with the count it started from, and its fixture puts the
 * budget back.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/ui/ui_fixture.h"

namespace {

// The size the rasteriser gives the document drawn at its natural size.
glm::vec2 RasterisedSize(const std::string& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 0, 0);
  // The loader leaves the stream open, so it is closed here; the bytes still belong to svg.
  SDL_RWclose(rw);
  // No real surface has this size, so a failed load cannot pass for a match.
  if (!surface) return glm::vec2(-1);
  const glm::vec2 size(surface->w, surface->h);
  SDL_FreeSurface(surface);
  return size;
}

TEST(Sprite, AnSvgsSizeIsTheOneTheRasteriserGivesItWhateverWayTheRootDeclaresIt) {
  // Closes the root tag left open in each entry below. The rect's own width and height must not be
  // taken for the root's, nor stroke-width for width.
  const std::string body = R"(><rect width="10" height="10" stroke-width="3"/></svg>)";
  const std::string roots[] = {
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080")",
      R"(<svg xmlns="http://www.w3.org/2000/svg" height="64" width="32" viewBox="0 0 8 16")",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40.5px" height='20.2px')",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 150")",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5,-5,120,60")",
      R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" width="12" height="7")",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="50%" viewBox="0 0 90 45")",
  };
  for (const std::string& root : roots) {
    const std::string svg = root + body;
    const auto sprite = engine::Sprite::FromSvg(svg, "test");
    ASSERT_NE(sprite, nullptr) << root;
    EXPECT_EQ(sprite->size(), RasterisedSize(svg)) << root;
  }
}

class SpriteTextureTest : public UiTest {
 protected:
  void TearDown() override {
    engine::Sprite::SetTextureBudget(budget);
    UiTest::TearDown();
  }
  // Read when the fixture is constructed, before a test can change the budget.
  const size_t budget = engine::Sprite::textureBudget();
};

// Turned copies and the exact-size pixels they are made from are memory like any texture: they
// count in the budget and go when it is exceeded.
TEST_F(SpriteTextureTest, TurnedCopiesAndTheirSourcePixelsCountInTheBudgetAndAreTrimmed) {
  const auto sprite = TwoToneSprite(20, 0xFFFF0000, 0xFF0000FF);
  const glm::ivec2 size(20, 20);
  const size_t before = engine::Sprite::textureBytes();
  ASSERT_NE(sprite->ExactTextureFor(size), nullptr);
  const size_t plain = engine::Sprite::textureBytes() - before;
  EXPECT_EQ(plain, 20u * 20u * 4u);
  engine::Texture* turned = sprite->TurnedTextureFor(size, false, 30.2);
  ASSERT_NE(turned, nullptr);
  // A 20 px square turned by 30° spans 20·(cos 30° + sin 30°) ≈ 27.3 px, which fits in 28.
  EXPECT_EQ(turned->size(), glm::ivec2(28, 28));
  // Angles are keyed by whole degree within one turn: 29.8 and 30.2 both round to 30, and 390 is
  // 30 after a full turn. A flip or another degree gives a different texture.
  EXPECT_EQ(sprite->TurnedTextureFor(size, false, 29.8), turned);
  EXPECT_NE(sprite->TurnedTextureFor(size, true, 30), turned);
  EXPECT_NE(sprite->TurnedTextureFor(size, false, 31), turned);
  EXPECT_EQ(sprite->TurnedTextureFor(size, false, 390), turned);
  // The plain texture, the kept pixels and three turned copies of 28×28.
  EXPECT_EQ(engine::Sprite::textureBytes() - before, 2 * plain + 3u * 28u * 28u * 4u);
  // With the budget at the starting count, everything this test added has to go.
  engine::Sprite::SetTextureBudget(before);
  engine::Sprite::TrimTextures(engine::Sprite::UseCount() + 1);
  EXPECT_LE(engine::Sprite::textureBytes(), before);
}

}  // namespace

/*
 * Compares the size a sprite reads from SVG text with the size SDL_image gives the same text, so
 * the expected values come from the rasteriser and not from numbers written here.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace {

// The size the rasteriser gives the document drawn at its natural size.
glm::vec2 RasterisedSize(const std::string& svg) {
  // The stream reads the string's own memory, so svg has to outlive it; the loader leaves closing
  // it to the caller.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 0, 0);
  SDL_RWclose(rw);
  // No real size is negative, so a failed rasterisation cannot match the sprite's size.
  if (!surface) return glm::vec2(-1);
  const glm::vec2 size(surface->w, surface->h);
  SDL_FreeSurface(surface);
  return size;
}

TEST(Sprite, AnSvgsSizeIsTheOneTheRasteriserGivesItWhateverWayTheRootDeclaresIt) {
  const std::string body = R"(><rect width="10" height="10" stroke-width="3"/></svg>)";
  // The roots stay open because body begins with the closing bracket. Its rect has a width and
  // height too, and stroke-width contains the word width, so a careless text search would pick the
  // wrong number.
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

}  // namespace

#include "engine/render/turned_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>
#include <glm/glm.hpp>

using engine::TurnedSurface;

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Blank(int w, int h) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr, 0);
  return surface;
}

uint32_t& At(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                     y * surface->pitch)[x];
}

// Every pixel its own opaque colour, so a turn shows where each one went.
Surface Numbered(int w, int h) {
  Surface surface = Blank(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) At(surface.get(), x, y) = 0xFF000000u | (y * w + x + 1) * 0x0A0B0Cu;
  return surface;
}

int Distance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift : {0, 8, 16})
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                     static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

// A coloured pixel whose neighbours two pixels around are the same colour.
bool Uniform(SDL_Surface* surface, int x, int y) {
  const uint32_t centre = At(surface, x, y) & 0xFFFFFF;
  if (!centre) return false;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if ((At(surface, x + dx, y + dy) & 0xFFFFFF) != centre) return false;
  return true;
}

// The centre of the pixels near a colour, each weighted by how close it is.
glm::dvec2 Centroid(SDL_Surface* surface, uint32_t colour) {
  glm::dvec2 sum(0);
  double weight = 0;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      const double w = 1.0 - Distance(At(surface, x, y), colour) / 255.0;
      if (w < 0.25) continue;
      sum += w * glm::dvec2(x, y);
      weight += w;
    }
  return weight > 0 ? sum / weight : glm::dvec2(-1);
}

TEST(TurnedSurface, RightAngleTurnsMoveEveryPixelWhereAClockwiseTurnOnScreenPutsIt) {
  constexpr int kW = 4, kH = 2;
  struct Case {
    const char* name;
    double degrees;
    bool flipY;
    int outW, outH;
    // Where source pixel (x, y) lands.
    int (*toX)(int x, int y);
    int (*toY)(int x, int y);
  };
  const Case cases[] = {
      {"unturned", 0, false, kW, kH, [](int x, int) { return x; }, [](int, int y) { return y; }},
      {"a quarter clockwise", 90, false, kH, kW, [](int, int y) { return kH - 1 - y; },
       [](int x, int) { return x; }},
      {"a half turn", 180, false, kW, kH, [](int x, int) { return kW - 1 - x; },
       [](int, int y) { return kH - 1 - y; }},
      {"a quarter back", -90, false, kH, kW, [](int, int y) { return y; },
       [](int x, int) { return kW - 1 - x; }},
      {"mirrored top to bottom", 0, true, kW, kH, [](int x, int) { return x; },
       [](int, int y) { return kH - 1 - y; }},
      {"mirrored, then a quarter clockwise", 90, true, kH, kW, [](int, int y) { return y; },
       [](int x, int) { return x; }},
  };
  const Surface source = Numbered(kW, kH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface turned(TurnedSurface(source.get(), c.degrees, c.flipY));
    ASSERT_NE(turned, nullptr);
    ASSERT_EQ(turned->w, c.outW);
    ASSERT_EQ(turned->h, c.outH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        EXPECT_EQ(At(turned.get(), c.toX(x, y), c.toY(x, y)), At(source.get(), x, y))
            << "source pixel " << x << "," << y;
  }
}

// The same turned copy drawn by SDL's software renderer (which turns into a new surface at
// every call) and as a plain copy of the turned surface, centred on the same place: the same
// colours, each where the turn puts it. (SDL's own copy lies up to 0.75 px off that place.)
TEST(TurnedSurface, APlainCopyOfItDrawsWhatSdlsTurnedCopyDrawsWhereTheTurnPutsIt) {
  constexpr int kScreen = 96;
  Surface source = Blank(30, 17);
  // Red on the left, blue on the right, a transparent notch at the top right.
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w; ++x)
      At(source.get(), x, y) = x < 15 ? 0xFFFF0000u : (y < 5 && x > 24 ? 0 : 0xFF0000FFu);
  // The blue part's centre from the source's centre: the right half less the notch.
  const glm::dvec2 kBlueCentre((255 * 7.5 - 25 * 12.5) / 230, (25 * 6.0) / 230);
  for (const double degrees : {30.0, 137.0, -71.0}) {
    for (const bool flipY : {false, true}) {
      SCOPED_TRACE(testing::Message() << degrees << "° flipY=" << flipY);
      const SDL_Rect place{(kScreen - source->w) / 2, (kScreen - source->h) / 2, source->w,
                           source->h};
      Surface bySdl = Blank(kScreen, kScreen);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source.get());
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_RenderCopyEx(renderer, texture, nullptr, &place, degrees, nullptr,
                       flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      SDL_RenderPresent(renderer);
      SDL_DestroyTexture(texture);
      SDL_DestroyRenderer(renderer);

      const Surface turned(TurnedSurface(source.get(), degrees, flipY));
      ASSERT_NE(turned, nullptr);
      EXPECT_EQ((turned->w - source->w) % 2, 0);
      EXPECT_EQ((turned->h - source->h) % 2, 0);
      Surface ours = Blank(kScreen, kScreen);
      SDL_Rect at{place.x - (turned->w - source->w) / 2, place.y - (turned->h - source->h) / 2,
                  turned->w, turned->h};
      SDL_SetSurfaceBlendMode(turned.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(turned.get(), nullptr, ours.get(), &at);

      // Each side samples the turned edges its own way (SDL takes the nearest pixel), so: inside
      // the shape the same colours, and each colour's part of it in the same place.
      int inside = 0, differing = 0;
      for (int y = 2; y + 2 < kScreen; ++y)
        for (int x = 2; x + 2 < kScreen; ++x)
          if (Uniform(bySdl.get(), x, y)) {
            ++inside;
            differing += Distance(At(bySdl.get(), x, y), At(ours.get(), x, y)) > 8;
          }
      EXPECT_GT(inside, 150);
      EXPECT_EQ(differing, 0);
      // Where the turn puts the centre of each colour's part (in pixel indices).
      const double radians = degrees * std::numbers::pi / 180;
      for (const auto& [colour, offset] :
           {std::pair{0xFF0000u, glm::dvec2(-7.5, 0)}, std::pair{0x0000FFu, kBlueCentre}}) {
        const glm::dvec2 from(offset.x, flipY ? -offset.y : offset.y);
        const glm::dvec2 turned(from.x * std::cos(radians) - from.y * std::sin(radians),
                                from.x * std::sin(radians) + from.y * std::cos(radians));
        const glm::dvec2 expected =
            glm::dvec2(place.x + place.w / 2.0, place.y + place.h / 2.0) + turned - glm::dvec2(0.5);
        EXPECT_LT(glm::length(Centroid(ours.get(), colour) - expected), 0.2) << std::hex << colour;
      }
    }
  }
}

}  // namespace

#include "engine/particles/soft_dot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>

#include "engine/render/sprite.h"

namespace engine {

namespace {

constexpr int kSize = 32;

SDL_Surface* MakeDot() {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // 15.5 lies between the two middle pixels, which keeps the dot symmetric.
  const float centre = (kSize - 1) * 0.5f;
  for (int y = 0; y < kSize; ++y) {
    // Pitch is in bytes and may exceed the pixel width, hence the byte arithmetic.
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x - centre, y - centre) / (kSize * 0.5f);
      // Corner pixels lie at about 1.37, so clamping makes them fully transparent.
      const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Smooth falloff: a solid core with a soft rim.
      const auto alpha = static_cast<uint32_t>(t * t * (3.0f - 2.0f * t) * 255.0f + 0.5f);
      row[x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  return surface;
}

}  // namespace

std::shared_ptr<Sprite> SoftDot() {
  // Kept for the whole run: particle systems come and go with every hit and death, and making
  // the dot again each time the last of them went cost more than their particles. Never
  // destroyed, so no texture is freed after the renderer at exit.
  static const auto* dot =
      new std::shared_ptr<Sprite>(Sprite::FromSurface(MakeDot(), "particle-dot"));
  return *dot;
}

}  // namespace engine

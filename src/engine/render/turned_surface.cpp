/*
 * Turns an image by walking the output: each output pixel's centre is rotated back into the source
 * and the colour there interpolated, so no output pixel is left unfilled. The source is first
 * converted to ARGB8888, so whole 32-bit pixels can be read and written. Coordinates are taken
 * from each surface's centre, which keeps the two aligned.
 */
#include "engine/render/turned_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <SDL.h>

namespace engine {

namespace {

// The smallest side of the same parity as source that holds extent.
int SideFor(double extent, int source) {
  // Grows or shrinks source in steps of two: extent 10.2 from source 7 gives 7 + 2 * 2 = 11. The
  // 1e-6 absorbs rounding in sin and cos, which could otherwise add two pixels at an exact quarter
  // turn.
  return source + 2 * static_cast<int>(std::ceil((extent - source) / 2 - 1e-6));
}

struct Argb {
  const uint8_t* pixels;
  int pitch, w, h;

  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return reinterpret_cast<const uint32_t*>(pixels + y * pitch)[x];
  }
};

// Source pixels around (u, v) in pixel units (centres at .5), mixed by area and alpha.
uint32_t Sample(const Argb& source, double u, double v) {
  const double fu = u - 0.5, fv = v - 0.5;
  // Floor, not a plain cast, keeps the left and top edges right: u = 0.25 gives fu = -0.25, x = -1
  // and ax = 0.75, so texel 0 weighs 0.75.
  const int x = static_cast<int>(std::floor(fu)), y = static_cast<int>(std::floor(fv));
  const double ax = fu - x, ay = fv - y;
  const uint32_t texels[4] = {source.At(x, y), source.At(x + 1, y), source.At(x, y + 1),
                              source.At(x + 1, y + 1)};
  const double weights[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
  double alpha = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < 4; ++i) {
    const double a = weights[i] * static_cast<double>(texels[i] >> 24);
    alpha += a;
    r += a * static_cast<double>((texels[i] >> 16) & 0xFF);
    g += a * static_cast<double>((texels[i] >> 8) & 0xFF);
    b += a * static_cast<double>(texels[i] & 0xFF);
  }
  // Alpha that would round to 0 returns early, which also keeps channel from dividing by zero.
  if (alpha < 0.5) return 0;
  auto channel = [alpha](double sum) {
    return static_cast<uint32_t>(std::lround(std::min(255.0, sum / alpha)));
  };
  return static_cast<uint32_t>(std::lround(alpha)) << 24 | channel(r) << 16 | channel(g) << 8 |
         channel(b);
}

}  // namespace

SDL_Surface* TurnedSurface(SDL_Surface* source, double degrees, bool flipY) {
  if (!source) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  const double radians = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const int w = argb->w, h = argb->h;
  const int outW = SideFor(std::abs(w * c) + std::abs(h * s), w);
  const int outH = SideFor(std::abs(w * s) + std::abs(h * c), h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    const Argb in{static_cast<const uint8_t*>(argb->pixels), argb->pitch, w, h};
    for (int y = 0; y < outH; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
      const double dy = y + 0.5 - outH / 2.0;
      for (int x = 0; x < outW; ++x) {
        const double dx = x + 0.5 - outW / 2.0;
        // Screen y points down, so this turns clockwise; undone here to find the source pixel.
        const double sx = dx * c + dy * s;
        const double sy = -dx * s + dy * c;
        // Mirroring once the turn is undone amounts to mirroring the source before turning it.
        row[x] = Sample(in, sx + w / 2.0, (flipY ? -sy : sy) + h / 2.0);
      }
    }
  }
  SDL_FreeSurface(argb);
  return out;
}

}  // namespace engine

// Checks pixels of screenshots taken by end-to-end runs. Regions are given in reference canvas
// units (1920x1080, origin bottom-left, +Y up) and mapped onto the image as the window
// letterboxes the canvas, so checks hold at any window size.
//
//   png_check colour FILE X Y W H RRGGBB [TOLERANCE]
//       some pixel of the region is within TOLERANCE (per channel, default 24) of the colour
//   png_check changed FILE_A FILE_B X Y W H
//       some pixel of the region differs by more than 24 on a channel between the two images
//   png_check same FILE_A FILE_B MEAN SHARE
//       the two whole images match: channels differ by at most MEAN on average, and at most
//       SHARE (0..1) of the pixels differ by more than 24 on a channel
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/canvas_fit.h"

namespace {

constexpr int kDefaultTolerance = 24;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Colour {
  int r, g, b;
};

struct PixelBox {
  int x0, y0, x1, y1;  // image pixels, half-open
};

SurfacePtr Load(const char* path) {
  SurfacePtr image(IMG_Load(path), SDL_FreeSurface);
  if (!image) {
    std::fprintf(stderr, "png_check: cannot read %s: %s\n", path, IMG_GetError());
    return image;
  }
  return SurfacePtr(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0),
                    SDL_FreeSurface);
}

Colour At(const SDL_Surface& s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2]};
}

bool Near(Colour a, Colour b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

PixelBox BoxOf(const SDL_Surface& s, char** region) {
  const float x = std::strtof(region[0], nullptr), y = std::strtof(region[1], nullptr);
  const float w = std::strtof(region[2], nullptr), h = std::strtof(region[3], nullptr);
  const auto fit = engine::CanvasFit::For({s.w, s.h});
  // Canvas +Y is up: the region's top edge is y + h.
  const glm::vec2 topLeft = fit.CanvasToScreen({x, y + h});
  const glm::vec2 bottomRight = fit.CanvasToScreen({x + w, y});
  return {std::max(0, static_cast<int>(topLeft.x)), std::max(0, static_cast<int>(topLeft.y)),
          std::min(s.w, static_cast<int>(bottomRight.x)),
          std::min(s.h, static_cast<int>(bottomRight.y))};
}

int CheckColour(char** args, int count) {
  if (count < 6) return 2;
  SurfacePtr image = Load(args[0]);
  if (!image) return 1;
  const unsigned long rgb = std::strtoul(args[5], nullptr, 16);
  const Colour want{static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
                    static_cast<int>(rgb & 0xff)};
  const int tolerance = count > 6 ? std::atoi(args[6]) : kDefaultTolerance;
  const PixelBox box = BoxOf(*image, args + 1);
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (Near(At(*image, x, y), want, tolerance)) return 0;
  std::fprintf(stderr, "png_check: no pixel near #%s in %s %s %s %s of %s\n", args[5], args[1],
               args[2], args[3], args[4], args[0]);
  return 1;
}

int CheckChanged(char** args, int count) {
  if (count < 6) return 2;
  SurfacePtr a = Load(args[0]), b = Load(args[1]);
  if (!a || !b) return 1;
  if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "png_check: %s and %s differ in size\n", args[0], args[1]);
    return 1;
  }
  const PixelBox box = BoxOf(*a, args + 2);
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x)
      if (!Near(At(*a, x, y), At(*b, x, y), kDefaultTolerance)) return 0;
  std::fprintf(stderr, "png_check: %s %s %s %s is the same in %s and %s\n", args[2], args[3],
               args[4], args[5], args[0], args[1]);
  return 1;
}

int CheckSame(char** args, int count) {
  if (count < 4) return 2;
  SurfacePtr a = Load(args[0]), b = Load(args[1]);
  if (!a || !b) return 1;
  if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "png_check: %s and %s differ in size\n", args[0], args[1]);
    return 1;
  }
  const double meanLimit = std::strtod(args[2], nullptr);
  const double shareLimit = std::strtod(args[3], nullptr);
  double sum = 0;
  long far = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const Colour p = At(*a, x, y), q = At(*b, x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      far += Near(p, q, kDefaultTolerance) ? 0 : 1;
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  const double mean = sum / (3 * pixels);
  const double share = static_cast<double>(far) / pixels;
  if (mean <= meanLimit && share <= shareLimit) return 0;
  std::fprintf(stderr,
               "png_check: %s and %s differ: %.3f a channel on average (at most %.3f), %.4f of "
               "the pixels by more than %d (at most %.4f)\n",
               args[0], args[1], mean, meanLimit, share, kDefaultTolerance, shareLimit);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  int result = 2;
  if (mode == "colour") result = CheckColour(argv + 2, argc - 2);
  if (mode == "changed") result = CheckChanged(argv + 2, argc - 2);
  if (mode == "same") result = CheckSame(argv + 2, argc - 2);
  if (result == 2) std::fprintf(stderr, "png_check: bad arguments (see the file's header)\n");
  return result;
}

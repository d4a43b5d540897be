// Rasterises SVG files through SDL2_image (the same nanosvg path the game uses) into one PNG
// contact sheet, each file fitted into a square cell over a checkerboard.
//   g++ -std=c++20 -O2 tools/art/preview.cpp -o /tmp/art_preview $(sdl2-config --cflags) \
//       -lSDL2 -lSDL2_image
//   /tmp/art_preview out.png CELL COLUMNS file.svg...
// A file that does not load shows as a solid magenta cell and is reported on stderr.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Checker(SDL_Surface* sheet, SDL_Rect cell) {
  for (int y = 0; y < cell.h; y += 16)
    for (int x = 0; x < cell.w; x += 16) {
      SDL_Rect r{cell.x + x, cell.y + y, std::min(16, cell.w - x), std::min(16, cell.h - y)};
      const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
      SDL_FillRect(sheet, &r,
                   dark ? SDL_MapRGB(sheet->format, 190, 196, 204)
                        : SDL_MapRGB(sheet->format, 226, 230, 236));
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s out.png CELL COLUMNS file.svg...\n", argv[0]);
    return 2;
  }
  const int cellSize = std::atoi(argv[2]);
  const int columns = std::atoi(argv[3]);
  const int count = argc - 4;
  const int rows = (count + columns - 1) / columns;
  const int pad = 6;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, columns * (cellSize + pad) + pad,
                                     rows * (cellSize + pad) + pad, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 60, 60, 70));
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const char* file = argv[4 + i];
    SDL_Rect cell{pad + (i % columns) * (cellSize + pad), pad + (i / columns) * (cellSize + pad),
                  cellSize, cellSize};
    Checker(sheet, cell);
    SDL_RWops* probe = SDL_RWFromFile(file, "rb");
    SDL_Surface* natural = probe ? IMG_LoadSizedSVG_RW(probe, 0, 0) : nullptr;
    if (probe) SDL_RWclose(probe);
    if (!natural) {
      std::fprintf(stderr, "FAILED %s: %s\n", file, IMG_GetError());
      SDL_FillRect(sheet, &cell, SDL_MapRGB(sheet->format, 255, 0, 255));
      ++failures;
      continue;
    }
    const double scale = std::min(static_cast<double>(cellSize) / natural->w,
                                  static_cast<double>(cellSize) / natural->h);
    const int w = std::max(1, static_cast<int>(natural->w * scale));
    const int h = std::max(1, static_cast<int>(natural->h * scale));
    std::printf("%s %dx%d\n", file, natural->w, natural->h);
    SDL_FreeSurface(natural);
    SDL_RWops* rw = SDL_RWFromFile(file, "rb");
    SDL_Surface* image = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!image) continue;
    SDL_Rect dst{cell.x + (cellSize - image->w) / 2, cell.y + (cellSize - image->h) / 2, image->w,
                 image->h};
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(image, nullptr, sheet, &dst);
    SDL_FreeSurface(image);
  }
  IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  return failures == 0 ? 0 : 1;
}

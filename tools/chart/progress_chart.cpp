/*
 * Draws a progress table as one PNG with three plots stacked over a shared battle axis, and a
 * legend at the right. DrawProgressChart sets up the font, an in-memory image and a software
 * renderer, hands them to Draw through a Painter, then saves and releases them. Draw first widens
 * each panel's range over all seeds and only then draws, since the mapping from values to pixels
 * depends on the final range. Seeds are matched to colours by their position in the table, so
 * plots and legend must walk it in the same order.
 */
#include "progress_chart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace chart {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 820;
constexpr int kLeft = 90;
// The plots end here, which leaves 200 pixels of the width for the legend.
constexpr int kRight = 1000;
constexpr int kFontSize = 16;
constexpr int kMaxTicks = 10;

constexpr std::array<SDL_Color, 8> kPalette{{{31, 119, 180, 255},
                                             {255, 127, 14, 255},
                                             {44, 160, 44, 255},
                                             {214, 39, 40, 255},
                                             {148, 103, 189, 255},
                                             {140, 86, 75, 255},
                                             {227, 119, 194, 255},
                                             {23, 190, 207, 255}}};
constexpr SDL_Color kInk{40, 40, 40, 255};
constexpr SDL_Color kGrid{225, 225, 225, 255};

enum class Align { Left, Centre, Right };

// One plot: its frame on the image and the value range it shows.
struct Panel {
  std::string title;
  int top = 0;
  int bottom = 0;
  std::function<int(const ProgressPoint&)> value;
  int maxX = 1;
  int maxY = 1;

  // maxX and maxY start at 1 and only grow, so neither division meets zero. With maxX 100, battle
  // 25 lands at 90 + 227 = 317, the fraction being cut off.
  int X(double x) const { return kLeft + static_cast<int>((kRight - kLeft) * x / maxX); }
  // Image rows count downwards, so the value is taken off bottom: 0 lies on bottom and maxY on
  // top. In a panel from 50 to 230 with maxY 9, the value 3 lands at 230 - 60 = 170.
  int Y(double y) const { return bottom - static_cast<int>((bottom - top) * y / maxY); }
};

// A step of 1, 2 or 5 times a power of ten that puts at most kMaxTicks ticks on 0..max.
int TickStep(int max) {
  // Tries 1, 2, 5, 10, 20 and so on, and the first that fits wins. For 137 the quotients are 137,
  // 68, 27, 13 and 6, so the step is 20. The loop needs no end condition, as the quotient keeps
  // falling: even the largest 32-bit value stops at 200000000.
  for (int scale = 1;; scale *= 10) {
    for (int step : {1, 2, 5})
      if (max / (step * scale) <= kMaxTicks) return step * scale;
  }
}

// Borrows the renderer and the font without freeing them, so both must outlive it.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}

  void Colour(SDL_Color c) { SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a); }
  void Line(int x0, int y0, int x1, int y1) { SDL_RenderDrawLine(renderer_, x0, y0, x1, y1); }
  // Three pixels wide, so the lines of several seeds stay apart.
  void ThickLine(int x0, int y0, int x1, int y1) {
    // The copies are shifted across the line: sideways for a vertical one, up and down for the
    // rest.
    for (int d = -1; d <= 1; ++d) {
      if (x0 == x1)
        Line(x0 + d, y0, x1 + d, y1);
      else
        Line(x0, y0 + d, x1, y1 + d);
    }
  }
  // x is the left edge, middle or right edge of the text, depending on align, and y is its
  // vertical middle. A text that cannot be rendered is left out and the chart goes on.
  void Text(const std::string& text, int x, int y, Align align, SDL_Color colour = kInk) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), colour);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Rect at{x, y - surface->h / 2, surface->w, surface->h};
    if (align == Align::Centre) at.x -= surface->w / 2;
    if (align == Align::Right) at.x -= surface->w;
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
  }

 private:
  SDL_Renderer* renderer_;
  TTF_Font* font_;
};

void DrawAxes(Painter& paint, const Panel& panel) {
  const int stepX = TickStep(panel.maxX);
  const int stepY = TickStep(panel.maxY);
  for (int y = 0; y <= panel.maxY; y += stepY) {
    paint.Colour(kGrid);
    paint.Line(kLeft, panel.Y(y), kRight, panel.Y(y));
    paint.Text(std::to_string(y), kLeft - 8, panel.Y(y), Align::Right);
  }
  for (int x = 0; x <= panel.maxX; x += stepX) {
    paint.Colour(kGrid);
    paint.Line(panel.X(x), panel.top, panel.X(x), panel.bottom);
    paint.Text(std::to_string(x), panel.X(x), panel.bottom + 14, Align::Centre);
  }
  // The axes come after the grid, so they cover the pale lines drawn at zero.
  paint.Colour(kInk);
  paint.Line(kLeft, panel.top, kLeft, panel.bottom);
  paint.Line(kLeft, panel.bottom, kRight, panel.bottom);
  paint.Text(panel.title, kLeft, panel.top - 22, Align::Left);
  paint.Text("battles played", (kLeft + kRight) / 2, panel.bottom + 36, Align::Centre);
}

// A step plot: each battle's value holds until the next battle. Seeds that progress alike
// would hide one another, so each is lifted by a few pixels of its own.
void DrawSeries(Painter& paint, const Panel& panel, const std::vector<ProgressPoint>& points,
                std::size_t index) {
  paint.Colour(kPalette[index % kPalette.size()]);
  // Gives -9 to 9 pixels in steps of 3, with index 3 unshifted. Seven lifts against eight colours
  // means a pair of lift and colour comes back only after 56 seeds.
  const int lift = (static_cast<int>(index % 7) - 3) * 3;
  int x = panel.X(0);
  int y = panel.Y(0) - lift;
  for (const ProgressPoint& point : points) {
    // Runs level at the old value up to this battle, then jumps straight to the new one. This
    // needs the points in battle order, or the line would double back.
    const int nextX = panel.X(point.battle);
    const int nextY = panel.Y(panel.value(point)) - lift;
    paint.ThickLine(x, y, nextX, y);
    paint.ThickLine(nextX, y, nextX, nextY);
    x = nextX;
    y = nextY;
  }
}

void DrawLegend(Painter& paint, const ProgressTable& table) {
  int y = 80;
  std::size_t index = 0;
  for (const auto& entry : table) {
    // Counts through the map just as Draw does for the series, which keeps each label in the
    // colour of its line.
    const SDL_Color colour = kPalette[index++ % kPalette.size()];
    paint.Colour(colour);
    paint.ThickLine(kRight + 30, y, kRight + 60, y);
    paint.Text("seed " + std::to_string(entry.first), kRight + 70, y, Align::Left);
    y += 26;
  }
}

void Draw(Painter& paint, const ProgressTable& table) {
  Panel locations{.title = "Locations completed",
                  .top = 50,
                  .bottom = 230,
                  .value = [](const ProgressPoint& p) { return p.locationsCompleted; }};
  Panel ages{.title = "Age (0 = the first)",
             .top = 310,
             .bottom = 490,
             .value = [](const ProgressPoint& p) { return p.age; }};
  // The table stores timelines from 0, so one is added to match the title.
  Panel timelines{.title = "Timeline (1 = the first)",
                  .top = 570,
                  .bottom = 750,
                  .value = [](const ProgressPoint& p) { return p.timeline + 1; }};
  const std::array<Panel*, 3> panels{&locations, &ages, &timelines};
  for (const auto& [seed, points] : table) {
    for (const ProgressPoint& p : points) {
      for (Panel* panel : panels) {
        panel->maxX = std::max(panel->maxX, p.battle);
        // The extra 1 keeps the highest value below the frame's top: a highest age of 3 gives maxY
        // 4. An empty table leaves both ranges at 1 and yields bare axes.
        panel->maxY = std::max(panel->maxY, panel->value(p) + 1);
      }
    }
  }
  for (const Panel* panel : panels) {
    DrawAxes(paint, *panel);
    // Restarts for each panel, so a seed keeps its colour and lift in all three.
    std::size_t index = 0;
    for (const auto& entry : table) DrawSeries(paint, *panel, entry.second, index++);
  }
  DrawLegend(paint, table);
}

}  // namespace

bool DrawProgressChart(const ProgressTable& table, const std::filesystem::path& font,
                       const std::filesystem::path& out, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
  }
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face(TTF_OpenFont(font.c_str(), kFontSize),
                                                           &TTF_CloseFont);
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  // A failed image also leaves the renderer null, so one check covers both.
  SDL_Renderer* renderer = image ? SDL_CreateSoftwareRenderer(image) : nullptr;
  bool ok = face && renderer;
  if (!face) error = "cannot open the font " + font.string() + ": " + TTF_GetError();
  if (face && !renderer) error = std::string("cannot draw: ") + SDL_GetError();
  if (ok) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    Painter paint(renderer, face.get());
    Draw(paint, table);
    // Flushes drawing still queued in the renderer into the image before it is saved.
    SDL_RenderPresent(renderer);
    ok = IMG_SavePNG(image, out.c_str()) == 0;
    if (!ok) error = "cannot write " + out.string() + ": " + IMG_GetError();
  }
  // The renderer goes before the surface it draws on. The font is closed by hand because its
  // owner's destructor would run only after TTF_Quit.
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(image);
  face.reset();
  TTF_Quit();
  return ok;
}

}  // namespace chart

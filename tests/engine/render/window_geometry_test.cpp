/*
 * Checks how a saved or requested window rectangle is fitted to the connected displays: its size
 * is held between a minimum of 640×360 and the display, then its position is corrected. The cases
 * are plain rectangles, so no real window or monitor is needed.
 */
#include "engine/render/window_geometry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A laptop screen and, to its right, a taller monitor lower down.
const std::vector<PixelRect> kDisplays{{{0, 0}, {1920, 1050}}, {{1920, 200}, {1280, 1400}}};

struct ClampCase {
  std::string what;
  PixelRect window;
  PixelRect fitted;
};

TEST(ClampToDisplays, KeepsAWindowOnScreenAtAUsableSize) {
  // The window at (1000, 700) overlaps the first display by 920×350 and the second by 360×720, so
  // it stays with the first and is pulled to 1920 - 1280 = 640 and 1050 - 720 = 330. Centring uses
  // half the spare room: (1920 - 800) / 2 = 560.
  const std::vector<ClampCase> cases{
      {"inside the first display: unchanged", {{100, 80}, {1280, 720}}, {{100, 80}, {1280, 720}}},
      {"inside the second display: unchanged",
       {{2000, 300}, {800, 600}},
       {{2000, 300}, {800, 600}}},
      {"half over the edge: pulled in", {{1000, 700}, {1280, 720}}, {{640, 330}, {1280, 720}}},
      {"mostly on the second display: moved onto it",
       {{1800, 250}, {1000, 700}},
       {{1920, 250}, {1000, 700}}},
      {"off every display (one unplugged): centred on the first",
       {{5000, 5000}, {1280, 720}},
       {{320, 165}, {1280, 720}}},
      {"far to the upper left: centred on the first",
       {{-4000, -3000}, {800, 450}},
       {{560, 300}, {800, 450}}},
      {"larger than its display: shrunk to it", {{0, 0}, {2560, 1440}}, {{0, 0}, {1920, 1050}}},
      {"smaller than the minimum: grown to it", {{10, 10}, {320, 200}}, {{10, 10}, {640, 360}}},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PixelRect fitted = ClampToDisplays(c.window, kDisplays);
    EXPECT_EQ(fitted.position, c.fitted.position);
    EXPECT_EQ(fitted.size, c.fitted.size);
  }
}

TEST(ClampToDisplays, WithoutDisplaysOnlyTheMinimumSizeHolds) {
  // With nothing to fit into, the position is kept however far off, and just the width is raised
  // from 100 to 640.
  const PixelRect fitted = ClampToDisplays({{-50, 9000}, {100, 2000}}, {});
  EXPECT_EQ(fitted, (PixelRect{{-50, 9000}, {640, 2000}}));
}

TEST(ClampToDisplays, ADisplayBelowTheMinimumStillGetsAWindowOfTheMinimum) {
  const std::vector<PixelRect> tiny{{{0, 0}, {600, 340}}};
  // The minimum wins over the display, so the window sticks out by 40 and 20.
  EXPECT_EQ(ClampToDisplays({{0, 0}, {1280, 720}}, tiny), (PixelRect{{0, 0}, {640, 360}}));
}

}  // namespace
}  // namespace engine

#pragma once

#include <span>

#include <glm/glm.hpp>

namespace engine {

// A rectangle of desktop pixels: a window's or a display's.
struct PixelRect {
  glm::ivec2 position{0};
  glm::ivec2 size{0};
  bool operator==(const PixelRect&) const = default;
};

// Where a window sits and how big it is when not full screen, and whether it is full screen.
struct WindowGeometry {
  PixelRect rect;
  bool fullscreen = false;
  bool operator==(const WindowGeometry&) const = default;
};

// The interface's layout needs at least this much room.
inline constexpr glm::ivec2 kMinimumWindowSize{640, 360};

// Fits a window onto the displays there are now (their usable areas): on the display it overlaps
// most, or centred on the first when it overlaps none (a display unplugged since); no larger
// than that display and no smaller than the minimum; moved inside it. Without displays, only
// the minimum size holds.
PixelRect ClampToDisplays(PixelRect window, std::span<const PixelRect> displays);

}  // namespace engine

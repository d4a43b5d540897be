#pragma once

namespace game {

// Red, green, blue and alpha, each 0 to 1. Default: fully transparent black.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace game

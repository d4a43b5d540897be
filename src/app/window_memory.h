#pragma once

#include <optional>

#include "engine/render/window_geometry.h"

namespace app {

// The window's place, size and full-screen state kept in the preferences between runs.
class WindowMemory {
 public:
  // What the last run left, or nullopt when nothing (or nothing usable) was kept.
  static std::optional<engine::WindowGeometry> Recall();
  // Kept and saved at once: the run is ending.
  static void Keep(const engine::WindowGeometry& geometry);
};

}  // namespace app

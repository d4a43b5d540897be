/*
 * Stores the window's geometry as five integer preferences and reads it back whole or not at all.
 * Recall wants every key present and a positive size before it builds a geometry, so a partly
 * written set is never mixed with defaults. Keep writes all five and then saves them in the same
 * call.
 */
#include "app/window_memory.h"

#include <array>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace app {

namespace {

using engine::Preferences;

constexpr std::string_view kX = "windowX";
constexpr std::string_view kY = "windowY";
constexpr std::string_view kWidth = "windowWidth";
constexpr std::string_view kHeight = "windowHeight";
constexpr std::string_view kFullscreen = "windowFullscreen";

}  // namespace

std::optional<engine::WindowGeometry> WindowMemory::Recall() {
  for (std::string_view key : std::array{kX, kY, kWidth, kHeight, kFullscreen})
    if (!Preferences::HasKey(key)) return std::nullopt;
  const int width = Preferences::GetInt(kWidth);
  const int height = Preferences::GetInt(kHeight);
  // A hand-edited or damaged entry: the window opens as on a first run.
  if (width <= 0 || height <= 0) return std::nullopt;
  // The position is not range-checked, since negative coordinates are valid on a monitor left of
  // or above the primary one.
  return engine::WindowGeometry{
      {{Preferences::GetInt(kX), Preferences::GetInt(kY)}, {width, height}},
      Preferences::GetInt(kFullscreen) != 0};
}

void WindowMemory::Keep(const engine::WindowGeometry& geometry) {
  Preferences::SetInt(kX, geometry.rect.position.x);
  Preferences::SetInt(kY, geometry.rect.position.y);
  Preferences::SetInt(kWidth, geometry.rect.size.x);
  Preferences::SetInt(kHeight, geometry.rect.size.y);
  Preferences::SetInt(kFullscreen, geometry.fullscreen ? 1 : 0);
  // Keep returns nothing, so a failed save is only logged.
  if (const auto saved = Preferences::Save(); !saved)
    engine::Log::Error("The window's place could not be kept: {}", saved.Error());
}

}  // namespace app

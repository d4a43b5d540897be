#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/automation/launch_options.h"
#include "engine/platform/clock.h"
#include "engine/platform/result.h"

namespace app {

enum class WindowMode { Windowed, Fullscreen, Headless };

// Everything the command line can ask for; unset options leave the engine's defaults alone.
struct RunOptions {
  bool help = false;
  bool version = false;
  WindowMode windowMode = WindowMode::Windowed;
  // --windowed, --fullscreen or --headless was given: the mode the player last left the window
  // in does not apply.
  bool windowModeGiven = false;
  // Headless runs draw every frame too, not only the frames a screenshot needs.
  bool draw = false;
  // Every frame drawn in full: no cached layer, no exact-size copies, no frame left unpresented
  // (pictures to compare the cached drawing against).
  bool plainDrawing = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<engine::Clock::TimePoint> clock;
  std::optional<std::string> culture;
  std::optional<std::filesystem::path> script;
  engine::AdsMode adsMode = engine::AdsMode::Fill;
  bool demo = false;
  // The demo bot's screenshots go here; --demo-shots implies --demo.
  std::optional<std::filesystem::path> demoShots;
  // The demo bot quits after this many battles; --battles implies --demo.
  std::optional<int> battles;
  // The demo bot's battle log; --demo-log implies --demo.
  std::optional<std::filesystem::path> demoLog;
  // The run ends after this many frames or real seconds (whichever comes first, script or not).
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  // The engine's clocks start here, as in a process that has already run this many seconds.
  std::optional<double> uptime;
  // Headless: the framebuffer's size in pixels, to see the picture at another aspect ratio.
  std::optional<glm::ivec2> size;
};

// Reads argv[1..argc); "--flag value" and "--flag=value" both work, a later flag wins over an
// earlier one. The failure is one line naming the flag and the fault.
engine::Result<RunOptions> ParseCommandLine(int argc, const char* const* argv);

// The usage text, one flag a line, for program.
std::string Usage(std::string_view program);

}  // namespace app

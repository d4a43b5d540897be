#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

// What a launcher binary runs.
struct LaunchTarget {
  // Names the binary in usage, version and error lines.
  std::string program;
  std::string windowTitle;
  // Reads the game's data from the asset root before each start (optional); one line per fault,
  // none on success. A fault stops the start.
  std::function<std::vector<std::string>(const std::filesystem::path&)> loadData;
  // Registers the scenes, the first one (build index 0) being where the game starts.
  std::function<void()> registerScenes;
  // True once the game takes the player's presses after a start (optional): the launcher logs
  // how long the start took.
  std::function<bool()> ready;
};

// The whole program behind main(): command line, window or headless run, automation script.
// Returns the exit code: 0 when the game or the script ended, 1 when the script or start-up
// (assets, window) failed, 2 for a bad command line, 3 for broken designer data.
int RunLauncher(int argc, const char* const* argv, const LaunchTarget& target);

}  // namespace app

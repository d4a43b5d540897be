#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// How the rewarded and interstitial ad stand-ins answer: with an ad, with nothing to show, or
// with a failure.
enum class AdsMode { Fill, None, Fail };

// What the launcher was asked for on its command line, for game code that cannot see the launcher.
// Set once before the first scene loads; read-only for everyone else.
struct LaunchOptions {
  AdsMode adsMode = AdsMode::Fill;
  // The demo bot plays instead of the player.
  bool demo = false;
  bool headless = false;
  // A window is shown (set by the launcher; tests run without one).
  bool window = false;
  // The run's --seed, when it has one.
  std::optional<std::uint64_t> seed;
  // Where the demo bot saves its screenshots (menu.png, battle.png, end.png); empty for none.
  std::filesystem::path demoShots;
  // The demo bot quits after this many battles; 0 plays on forever.
  int demoBattles = 0;
  // Where the demo bot writes one JSON line per battle it collected; empty for none.
  std::filesystem::path demoLog;

  static const LaunchOptions& Get();
  static void Set(const LaunchOptions& options);
};

}  // namespace engine

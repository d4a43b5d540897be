#pragma once

#include <functional>

namespace game {

// The game manager's calls into the subsystems above core: the ad facade start-up waits for, the
// managers it starts, the windows it opens, the click sound and the analytics report. The scene
// that builds the managers fills them in, so core/ includes none of those subsystems. A link left
// empty does nothing; an empty adsReady counts as ready.
struct GameManagerLinks {
  // Polled once a frame by start-up; the managers start once it holds.
  std::function<bool()> adsReady;
  // Every manager's Init, in start-up order, each completing before the next.
  std::function<void()> initManagers;
  // Default-mode battles started, which the rating prompt waits for.
  std::function<int()> battlesStarted;
  // Shows the rating window animated and sets it up.
  std::function<void()> showRateUs;
  // Whether the tutorial is guiding the player now; the rating prompt waits until it is over.
  std::function<bool()> tutorialActive;
  // Shows the settings window animated and sets it up.
  std::function<void()> showSettings;
  std::function<void()> clickSound;
  // Sends the "play-time" analytics event with the seconds played.
  std::function<void(double playTime)> reportPlayTime;
};

}  // namespace game

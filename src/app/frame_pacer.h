#pragma once

#include <cstdint>

namespace app {

// Decides how much real time each frame covers. Headless runs use a fixed 1/60 s step and never
// sleep; windowed runs measure real time and sleep until the next frame is due at the target
// frame rate (Time::targetFrameRate), never running faster, and at a few frames a second while
// the window is minimised or hidden.
class FramePacer {
 public:
  // Frames a second while nobody sees the window: the game keeps time, the machine rests.
  static constexpr int kHiddenFrameRate = 10;

  explicit FramePacer(bool fixedStep);

  // Call once before every frame; returns the seconds that frame covers.
  float NextFrame();

 private:
  // Frames a second wanted now; 0 for no limit.
  static int FrameRate();

  bool fixedStep_;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace app

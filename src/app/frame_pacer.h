#pragma once

#include <cstdint>

namespace app {

// Decides how much real time each frame covers. Headless runs use a fixed 1/60 s step and never
// sleep; windowed runs measure real time and sleep off what is left of the target frame time
// (Time::targetFrameRate).
class FramePacer {
 public:
  explicit FramePacer(bool fixedStep);

  // Call once before every frame; returns the seconds that frame covers.
  float NextFrame();

 private:
  bool fixedStep_;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace app

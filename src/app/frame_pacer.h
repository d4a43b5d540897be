#pragma once

#include <cstdint>

namespace app {

// Picks, among the calls of a display refreshing at any rate, the ones on which a game stepping
// at its own rate is due a step: every call on a 60 Hz screen, two of three at 90 Hz, every
// other one at 120 Hz. Times in seconds from any origin.
class StepCadence {
 public:
  bool Due(double now, int framesPerSecond);

 private:
  double next_ = 0;
  bool started_ = false;
};

// Decides how much real time each frame covers. Headless runs use a fixed 1/60 s step and never
// sleep; windowed runs measure real time and sleep until the next frame is due at the target
// frame rate (Time::targetFrameRate), never running faster, and at a few frames a second while
// the window is minimised or hidden, or while its picture has not changed for a while (a still
// menu): then any input wakes the next frame at once, so does the end of a routine's timed wait
// (the next clip of a playlist), a fade being heard keeps the full rate, and the first changed
// frame brings the full rate back. In the browser the page calls every animation frame and
// nothing sleeps: Due says which calls run a frame.
class FramePacer {
 public:
  // Frames a second while nobody sees the window: the game keeps time, the machine rests.
  static constexpr int kHiddenFrameRate = 10;
  // Frames a second once kRestAfterFrames frames in a row drew nothing new: a timer's text or a
  // tween that starts is on screen within a tenth of a second.
  static constexpr int kRestingFrameRate = 10;
  static constexpr int kRestAfterFrames = 30;

  explicit FramePacer(bool fixedStep, bool calledByBrowser = false);

  // Whether this call should run a frame; always true unless called by the browser.
  bool Due();
  // Call once before every frame; returns the seconds that frame covers.
  float NextFrame();

 private:
  // Frames a second wanted now; 0 for no limit.
  static int FrameRate();
  // Whether the window shows a picture that stopped changing.
  static bool Resting();

  bool fixedStep_;
  bool calledByBrowser_;
  StepCadence cadence_;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace app

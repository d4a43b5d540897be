/*
 * Moves the scaled and unscaled clocks on by one frame's delta, or sets them outright. At
 * timeScale 0.5, a 0.02 s frame adds 0.01 to time_ and 0.02 to unscaledTime_.
 */
#include "engine/core/time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDelta;
}

void Time::StartClocksAt(double seconds) {
  time_ = unscaledTime_ = seconds < 0 ? 0 : seconds;
}

void Time::Reset() {
  deltaTime_ = 0;
  unscaledDeltaTime_ = 0;
  time_ = 0;
  unscaledTime_ = 0;
  startupSeconds_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  targetFrameRate_ = 60;
  fixedDeltaTime_ = kDefaultFixedDeltaTime;
}

}  // namespace engine

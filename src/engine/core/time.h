#pragma once

#include <cstdint>

namespace engine {

// Frame timing, advanced once per frame by the Application.
class Time {
 public:
  // Scaled by timeScale; 0 while the game is paused.
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  // In scaled seconds; anything not above 0 is ignored.
  static void SetFixedDeltaTime(float step) {
    if (step > 0) fixedDeltaTime_ = step;
  }
  static float time() { return time_; }
  static float unscaledTime() { return unscaledTime_; }
  // Real seconds since the process started: the frames' time plus what start-up took before
  // the first one (0 where runs must repeat exactly, as headless).
  static float realtimeSinceStartup() { return startupSeconds_ + unscaledTime_; }
  static void SetStartupSeconds(float seconds) { startupSeconds_ = seconds < 0 ? 0 : seconds; }
  static int64_t frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Called by the Application at the start of every frame.
  static void BeginFrame(float unscaledDelta);
  // Back to the state of a fresh process (tests, in-process restart).
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static constexpr float kDefaultFixedDeltaTime = 1.0f / 60.0f;
  static inline float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  static inline float time_ = 0;
  static inline float unscaledTime_ = 0;
  static inline float startupSeconds_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline int targetFrameRate_ = 60;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// Frame timing, advanced once per frame by the Application. The clocks are doubles so that a
// process that runs for months still sees every frame move them; the per-frame steps stay float.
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
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  // Real seconds since the process started: the frames' time plus what start-up took before
  // the first one (0 where runs must repeat exactly, as headless).
  static double realtimeSinceStartup() { return startupSeconds_ + unscaledTime_; }
  static void SetStartupSeconds(double seconds) { startupSeconds_ = seconds < 0 ? 0 : seconds; }
  // Starts the scaled and unscaled clocks at seconds, as if the process had already run that
  // long (a long-running process, reproduced without the wait). Negative counts as 0.
  static void StartClocksAt(double seconds);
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
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double startupSeconds_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline int targetFrameRate_ = 60;
};

}  // namespace engine

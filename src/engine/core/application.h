#pragma once

#include <functional>
#include <string>

namespace engine {

// The main loop, one frame at a time, in this order: input, Start of new behaviours, Update,
// routines, scaled and unscaled tweens, LateUpdate, fixed physics steps, deferred destroys,
// scene load, drawing.
class Application {
 public:
  static constexpr float kDefaultFrameStep = 1.0f / 60.0f;

  static void RunFrame(float unscaledDelta);
  static void StepFrames(int frames, float frameStep = kDefaultFrameStep);
  // Runs whole frames until at least the given real seconds have passed.
  static void StepSeconds(float seconds, float frameStep = kDefaultFrameStep);

  // Platform modules plug their work into the frame here.
  static void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
  static void SetPhysicsHook(std::function<void(float)> hook) { physicsHook_ = std::move(hook); }
  static void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
  // Draws what is loaded now, outside a frame, when the frames are drawn (a first picture
  // before the first frame runs).
  static void Render() {
    if (renderHook_) renderHook_();
  }

  // Sends OnApplicationPause(paused) to every live component.
  static void Pause(bool paused);
  // Sends OnApplicationQuit to every live component and frees what they destroyed; once until
  // Shutdown, so a launcher may quit after the game already did.
  static void Quit();
  static bool quitRequested() { return quitRequested_; }
  static void RequestQuit() { quitRequested_ = true; }
  // Frees every scene, routine and tween and resets time: a fresh process, as far as the engine
  // is concerned (in-process restart, tests).
  static void Shutdown();

  static bool isPlaying() { return true; }
  static int sleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
  static constexpr int kNeverSleep = -1;

 private:
  static void StepPhysics();

  static inline std::function<void()> inputHook_;
  static inline std::function<void(float)> physicsHook_;
  static inline std::function<void()> renderHook_;
  static inline float fixedAccumulator_ = 0;
  static inline bool quitRequested_ = false;
  static inline bool quitNotified_ = false;
  static inline int sleepTimeout_ = 0;
};

}  // namespace engine

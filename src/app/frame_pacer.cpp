#include "app/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/window.h"
#include "engine/routine/routine_scheduler.h"

namespace app {
namespace {

// A stall (a dragged window, a debugger) counts as a quarter second, not as a leap.
constexpr double kLongestFrame = 0.25;
constexpr double kWakeMargin = 0.001;

double SecondsSince(std::uint64_t counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool StepCadence::Due(double now, int framesPerSecond) {
  if (framesPerSecond <= 0) return true;
  const double period = 1.0 / framesPerSecond;
  // Display intervals jitter around their period: a call a quarter period early still counts.
  if (started_ && now < next_ - period / 4) return false;
  // Late by more than a period (a slow frame, a hidden tab): start over from now, no catching up.
  next_ = !started_ || now - next_ > period ? now + period : next_ + period;
  started_ = true;
  return true;
}

FramePacer::FramePacer(bool fixedStep, bool calledByBrowser)
    : fixedStep_(fixedStep), calledByBrowser_(calledByBrowser) {
  if (!fixedStep_) lastFrame_ = SDL_GetPerformanceCounter();
}

bool FramePacer::Due() {
  if (fixedStep_ || !calledByBrowser_) return true;
  // Resting, a press waiting in the queue wakes the next frame at once, as the desktop's wait does.
  if (Resting() && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  if (FrameRate() != engine::Time::targetFrameRate() &&
      engine::RoutineScheduler::SecondsToNextWake() <= SecondsSince(lastFrame_))
    return true;
  const double now = static_cast<double>(SDL_GetPerformanceCounter()) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
  return cadence_.Due(now, FrameRate());
}

bool FramePacer::Resting() {
  const engine::Window* window = engine::Window::Current();
  // A fade in progress is heard, not seen: it keeps the frames coming.
  const bool fading = engine::Time::frameCount() - engine::AudioSource::lastHeardChangeFrame() <= 1;
  return window && window->restingFrames() >= kRestAfterFrames && !fading;
}

int FramePacer::FrameRate() {
  const engine::Window* window = engine::Window::Current();
  if (window && !window->shown()) return kHiddenFrameRate;
  if (Resting()) return kRestingFrameRate;
  return engine::Time::targetFrameRate();
}

float FramePacer::NextFrame() {
  if (fixedStep_) return engine::Application::kDefaultFrameStep;
  if (const int fps = FrameRate(); fps > 0 && !calledByBrowser_) {
    // Below the full rate, a routine's timed wait that ends sooner (the next clip of a playlist)
    // is woken for, a millisecond after it ends: the wait for events counts whole milliseconds
    // of its own clock and may end a hair early. Whole milliseconds rounded up, so a frame never
    // comes early.
    const double period =
        fps != engine::Time::targetFrameRate()
            ? std::min(1.0 / fps, engine::RoutineScheduler::SecondsToNextWake() + kWakeMargin)
            : 1.0 / fps;
    const double left = period - SecondsSince(lastFrame_);
    const auto wait = static_cast<int>(std::ceil(left * 1000.0));
    // Resting, an event (left in the queue for the frame) ends the wait early.
    if (left > 0 && Resting())
      SDL_WaitEventTimeout(nullptr, wait);
    else if (left > 0)
      SDL_Delay(static_cast<Uint32>(wait));
  }
  const double elapsed = SecondsSince(lastFrame_);
  lastFrame_ = SDL_GetPerformanceCounter();
  return static_cast<float>(std::min(elapsed, kLongestFrame));
}

}  // namespace app

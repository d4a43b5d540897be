#include "app/frame_pacer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace app {
namespace {

// A stall (a dragged window, a debugger) counts as a quarter second, not as a leap.
constexpr double kLongestFrame = 0.25;

double SecondsSince(std::uint64_t counter) {
  return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

FramePacer::FramePacer(bool fixedStep) : fixedStep_(fixedStep) {
  if (!fixedStep_) lastFrame_ = SDL_GetPerformanceCounter();
}

float FramePacer::NextFrame() {
  if (fixedStep_) return engine::Application::kDefaultFrameStep;
  const int fps = engine::Time::targetFrameRate();
  if (fps > 0) {
    const double left = 1.0 / fps - SecondsSince(lastFrame_);
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
  const double elapsed = SecondsSince(lastFrame_);
  lastFrame_ = SDL_GetPerformanceCounter();
  return static_cast<float>(std::min(elapsed, kLongestFrame));
}

}  // namespace app

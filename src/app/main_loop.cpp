#include "app/main_loop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
  std::function<bool(bool)> frame;
  std::function<int()> finish;
};

// The loop the page is calling, until its last frame.
Loop* running = nullptr;

void RunFrame(bool now) {
  if (!running || running->frame(now)) return;
  emscripten_cancel_main_loop();
  const int code = running->finish();
  delete std::exchange(running, nullptr);
  emscripten_force_exit(code);
}

}  // namespace

int RunMainLoop(std::function<bool(bool)> frame, std::function<int()> finish) {
  running = new Loop{std::move(frame), std::move(finish)};
  // fps 0: one call per animation frame, at whatever rate the screen refreshes.
  emscripten_set_main_loop([] { RunFrame(false); }, 0, false);
  return 0;
}

void RunFrameNow() {
  RunFrame(true);
}

bool FramesFromBrowser() {
  return true;
}

#else

int RunMainLoop(std::function<bool(bool)> frame, std::function<int()> finish) {
  while (frame(false)) {
  }
  return finish();
}

void RunFrameNow() {}

bool FramesFromBrowser() {
  return false;
}

#endif

}  // namespace app

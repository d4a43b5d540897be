#include "app/main_loop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<int()> finish;
};

void RunBrowserFrame(void* data) {
  auto* loop = static_cast<Loop*>(data);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  const int code = loop->finish();
  delete loop;
  emscripten_force_exit(code);
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
  // fps 0: one call per animation frame, at whatever rate the screen refreshes.
  emscripten_set_main_loop_arg(RunBrowserFrame, new Loop{std::move(frame), std::move(finish)}, 0,
                               false);
  return 0;
}

bool FramesFromBrowser() {
  return true;
}

#else

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
  while (frame()) {
  }
  return finish();
}

bool FramesFromBrowser() {
  return false;
}

#endif

}  // namespace app

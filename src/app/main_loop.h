#pragma once

#include <functional>

namespace app {

// Where the frames come from. On the desktop a plain loop runs them, each frame pacing itself
// (FramePacer sleeps); in the browser the page calls one frame per animation frame and the
// frame decides whether the game is due a step (frame(false)), or runs one whatever the pace
// (frame(true), RunFrameNow). frame returns false to end the loop; finish then runs once, after
// the last frame, and its result is the program's exit code.
//
// In the browser RunMainLoop returns at once (the page keeps calling), so everything frame and
// finish use must outlive the caller's stack frame.
int RunMainLoop(std::function<bool(bool now)> frame, std::function<int()> finish);

// In the browser: one frame at once, outside the animation frames (a tab going out of sight gets
// none, but must still see its window hidden and save). Nothing elsewhere.
void RunFrameNow();

// True when the frames come from the browser's animation frames rather than from a loop that
// sleeps between them.
bool FramesFromBrowser();

}  // namespace app

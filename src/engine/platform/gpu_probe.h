#pragma once

namespace engine {

// Whether an accelerated renderer is worth trying here. On a desktop: the machine has a GPU a
// driver could use (without one, OpenGL would only load a CPU implementation, and its compiler,
// to find that out). In the browser: always; WebGL is asked for and SDL's software renderer
// takes over where the browser has none.
bool MayHaveGpu();

}  // namespace engine

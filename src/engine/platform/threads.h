#pragma once

namespace engine {

// Whether this build can start threads. The browser build has none (a page with threads needs
// cross-origin isolation from its server); what would run on a worker runs on the caller then.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine

#include "engine/platform/storage_flush.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

void FlushStorage() {
  // The page owns the mount and queues the copies (page.js); a page without one has nothing to
  // flush to.
  EM_ASM({
    if (Module.flushStorage) Module.flushStorage();
  });
}

#else

void FlushStorage() {}

#endif

}  // namespace engine

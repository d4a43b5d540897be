// SDL's allocations (surfaces, software textures, rasterised art, glyphs) in a jemalloc arena of
// their own, built into the programs that link jemalloc.
//
// The rest of the heap sits on huge pages for the battle's sake (heap_settings.cpp). Pixel
// buffers are large and come and go as sprites are rasterised, evicted and made again: on huge
// pages with jemalloc's usual ten-second decay a drawn run kept tens of megabytes of freed pixels
// resident. Here they are on ordinary pages and handed back to the system as soon as they are
// freed.
#include <sys/mman.h>

#include <cstddef>
#include <string>

#include <SDL.h>
#include <jemalloc/jemalloc.h>

namespace {

extent_hooks_t* systemHooks = nullptr;
extent_hooks_t pixelHooks;
int pixelFlags = 0;

void* MapWithoutHugePages(extent_hooks_t* /*hooks*/, void* address, size_t size, size_t alignment,
                          bool* zero, bool* commit, unsigned arena) {
  void* pages = systemHooks->alloc(systemHooks, address, size, alignment, zero, commit, arena);
  if (pages) madvise(pages, size, MADV_NOHUGEPAGE);
  return pages;
}

void* PixelMalloc(size_t size) {
  return mallocx(size ? size : 1, pixelFlags);
}

void* PixelCalloc(size_t count, size_t size) {
  if (size && count > static_cast<size_t>(-1) / size) return nullptr;
  const size_t total = count * size;
  return mallocx(total ? total : 1, pixelFlags | MALLOCX_ZERO);
}

void* PixelRealloc(void* memory, size_t size) {
  return memory ? rallocx(memory, size ? size : 1, pixelFlags) : PixelMalloc(size);
}

void PixelFree(void* memory) {
  if (memory) dallocx(memory, MALLOCX_TCACHE_NONE);
}

bool MakePixelArena() {
  size_t length = sizeof(systemHooks);
  if (mallctl("arena.0.extent_hooks", &systemHooks, &length, nullptr, 0) != 0 || !systemHooks)
    return false;
  pixelHooks = *systemHooks;
  pixelHooks.alloc = &MapWithoutHugePages;
  extent_hooks_t* hooks = &pixelHooks;
  unsigned arena = 0;
  length = sizeof(arena);
  if (mallctl("arenas.create", &arena, &length, &hooks, sizeof(hooks)) != 0) return false;
  ssize_t immediately = 0;
  for (const char* decay : {"dirty_decay_ms", "muzzy_decay_ms"}) {
    const std::string name = "arena." + std::to_string(arena) + "." + decay;
    mallctl(name.c_str(), nullptr, nullptr, &immediately, sizeof(immediately));
  }
  // No thread cache: it would hand out and keep blocks of other arenas.
  pixelFlags = static_cast<int>(MALLOCX_ARENA(arena)) | MALLOCX_TCACHE_NONE;
  return true;
}

// Before main, so SDL has allocated nothing yet.
[[gnu::used]] const bool pixelHeap =
    MakePixelArena() &&
    SDL_SetMemoryFunctions(&PixelMalloc, &PixelCalloc, &PixelRealloc, &PixelFree) == 0;

}  // namespace

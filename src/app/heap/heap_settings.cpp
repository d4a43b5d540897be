// Settings jemalloc reads at its first allocation, built into the programs that link it.
//
// A battle touches a few kilobytes of every unit each frame, spread over tens of megabytes of
// small objects; on 4 KB pages that is mostly TLB misses once the armies grow. Huge pages for the
// heap and for jemalloc's own metadata keep the frame cost growing with the unit count.
//
// One arena for every thread: each arena starts on huge pages of its own, and the few threads
// besides the main one (raster workers, audio) allocate little, so their arenas were mostly
// untouched 2 MB pages kept resident. Pixels have an arena of their own (pixel_heap.cpp).
extern "C" {
// NOLINTNEXTLINE: the name and type are jemalloc's.
[[gnu::visibility("default"), gnu::used]] const char* malloc_conf =
    "thp:always,metadata_thp:auto,narenas:1";
}

#pragma once

#include "clip.h"
#include "patch_library.h"
#include "song.h"

namespace synth {

// Composes and mixes a song into a seamless loop exactly as long as its bars.
Clip RenderSong(const Song& song, const PatchLibrary& library);

}  // namespace synth

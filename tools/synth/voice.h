#pragma once

#include <vector>

#include "note.h"
#include "patch.h"

namespace synth {

// Renders one note of a patch from key-down until its envelope has died away, at unit velocity.
std::vector<float> RenderVoice(const Patch& patch, const Note& note, float sampleRate);

}  // namespace synth

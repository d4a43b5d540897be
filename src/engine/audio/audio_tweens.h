#pragma once

#include "engine/tween/tween.h"

namespace engine {

class AudioSource;

// Fades the source's volume; the tween targets the source, so per-target Kill and Complete find
// it, and it ends quietly once the source is destroyed.
Tween DOFade(AudioSource* source, float endVolume, float duration);

}  // namespace engine

/*
 * Builds a volume tween from a getter and a setter that share one weak Ref: once the source is
 * freed, reads give 0 and writes are dropped.
 */
#include "engine/audio/audio_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween DOFade(AudioSource* source, float endVolume, float duration) {
  Ref<AudioSource> ref(source);
  return Tweens::To([ref]() { return ref ? ref->volume() : 0.0f; },
                    [ref](float volume) {
                      if (ref) ref->SetVolume(volume);
                    },
                    endVolume, duration)
      .SetTarget(source);
}

}  // namespace engine

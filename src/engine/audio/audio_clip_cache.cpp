/*
 * Keeps one shared clip per path. A failed load's null is stored too, so only Clear allows another
 * try.
 */
#include "engine/audio/audio_clip_cache.h"

#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClipCache::Get(const std::string& path) {
  auto it = clips_.find(path);
  if (it == clips_.end()) it = clips_.emplace(path, AudioClip::Load(path)).first;
  return it->second;
}

void AudioClipCache::Clear() {
  clips_.clear();
}

}  // namespace engine

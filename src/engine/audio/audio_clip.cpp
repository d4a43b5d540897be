#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frequency <= 0 || frameBytes <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(bytes) / frameBytes / frequency);
}

std::shared_ptr<AudioClip> Fail(const std::string& path) {
  Log::Error("cannot load audio clip {}: {}", path, SDL_GetError());
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (Audio::isOpen()) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return Fail(path);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const float length = SecondsOf(chunk->alen, frequency, format, channels);
    return std::shared_ptr<AudioClip>(new AudioClip(path, chunk, length));
  }
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
    // Only WAVs can be measured silently; anything else that exists plays as a zero-length clip.
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
      SDL_RWclose(file);
      return std::shared_ptr<AudioClip>(new AudioClip(path, nullptr, 0.0f));
    }
    return Fail(path);
  }
  SDL_FreeWAV(buffer);
  const float length = SecondsOf(bytes, spec.freq, spec.format, spec.channels);
  return std::shared_ptr<AudioClip>(new AudioClip(path, nullptr, length));
}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine

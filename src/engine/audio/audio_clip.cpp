/*
 * Turns a sound file into a clip with a length and, on demand, samples for the mixer. Load tries
 * SDL's WAV reader first, which needs no device, and frees the samples once they are measured.
 * Other formats need the mixer and an open device. The clip owns its decoded chunk and frees it
 * when destroyed.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100
  // Hz last 1 second.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frequency <= 0 || frameBytes <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(bytes) / frameBytes / frequency);
}

std::shared_ptr<AudioClip> Fail(const std::string& path) {
  Log::Error("cannot load audio clip {}: {}", path, SDL_GetError());
  return nullptr;
}

// The length of a device's decoded copy.
float LengthOnDevice(const Mix_Chunk& chunk) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The mixer converts what it loads to the device's format, so the byte count must be read in
  // that format and not the file's.
  Mix_QuerySpec(&frequency, &format, &channels);
  return SecondsOf(chunk.alen, frequency, format, channels);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
    SDL_FreeWAV(buffer);
    const float length = SecondsOf(bytes, spec.freq, spec.format, spec.channels);
    return std::shared_ptr<AudioClip>(new AudioClip(path, nullptr, length));
  }
  if (Audio::isOpen()) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return Fail(path);
    return std::shared_ptr<AudioClip>(new AudioClip(path, chunk, LengthOnDevice(*chunk)));
  }
  // Only WAVs can be measured silently; anything else that exists plays as a zero-length clip.
  if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
    SDL_RWclose(file);
    return std::shared_ptr<AudioClip>(new AudioClip(path, nullptr, 0.0f));
  }
  return Fail(path);
}

Mix_Chunk* AudioClip::chunk() const {
  // A failed decode is remembered and not tried again, while a closed device leaves the flag alone
  // so that a later call can still decode.
  if (chunk_ || decodeFailed_ || !Audio::isOpen()) return chunk_;
  chunk_ = Mix_LoadWAV(path_.c_str());
  if (!chunk_) {
    decodeFailed_ = true;
    Log::Error("cannot decode audio clip {}: {}", path_, SDL_GetError());
  }
  return chunk_;
}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine

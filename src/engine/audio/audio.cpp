/*
 * Opens and closes the SDL mixer device, with open_ turning a repeated Open or Close into a no-op.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/channel_pool.h"
#include "engine/platform/log.h"

namespace engine {

bool Audio::Open() {
  if (open_) return true;
  const bool opened =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) == 0;
  if (!opened) {
    if (!failureLogged_)
      Log::Error("audio device unavailable, playing silently: {}", SDL_GetError());
    failureLogged_ = true;
    // Undoes the subsystem start when only the mixer failed to open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  // The pool starts empty before SDL_mixer can report finished channels to it.
  ChannelPool::Reset();
  Mix_ChannelFinished(&ChannelPool::OnFinished);
  open_ = true;
  return true;
}

void Audio::Close() {
  if (!open_) return;
  // Halts all channels while the callback is still attached, so the pool hears of each one ending.
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ChannelPool::Reset();
  open_ = false;
}

}  // namespace engine

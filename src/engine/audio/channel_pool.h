#pragma once

#include <cstdint>

struct Mix_Chunk;

namespace engine {

// A channel held by one play. Stale once the channel has finished and been handed out again.
struct ChannelLease {
  int channel = -1;
  uint64_t token = 0;
};

// Hands out the mixer's channels. The mixer reports finished channels on its own thread; that
// only raises a flag, and the main thread frees the channel the next time it looks.
class ChannelPool {
 public:
  // Plays chunk on a free channel; an empty lease when every channel is busy or audio is closed.
  static ChannelLease Play(Mix_Chunk* chunk, bool loop, float volume);
  static bool Owns(const ChannelLease& lease);
  static void Halt(const ChannelLease& lease);
  static void SetPaused(const ChannelLease& lease, bool paused);
  static void SetVolume(const ChannelLease& lease, float volume);
  static int busyCount();

  // Audio device opened or closed: every channel is free.
  static void Reset();
  // The mixer's channel-finished callback (audio thread).
  static void OnFinished(int channel);

 private:
  static void Reap();
};

}  // namespace engine

/*
 * Tracks which play holds which mixer channel by pairing the channel with a token from a rising
 * counter, so an old lease fails its comparison once the channel goes to a newer play. OnFinished
 * touches only the atomic flags, because it runs on the mixer's thread; the tokens and their
 * counter have no lock and belong to the main thread. Play, Owns and busyCount call Reap before
 * reading tokens, so raised flags turn into free channels first.
 */
#include "engine/audio/channel_pool.h"

#include <algorithm>
#include <array>
#include <atomic>

#include <SDL_mixer.h>

#include "engine/audio/audio.h"

namespace engine {

namespace {

// Token 0 marks a free channel.
std::array<uint64_t, Audio::kChannels> tokens{};
std::array<std::atomic<bool>, Audio::kChannels> finished{};
uint64_t nextToken = 1;

int ToMixerVolume(float volume) {
  // Adding 0.5 before the cast rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.7 gives
  // 90.1 and so 90, where plain truncation would give 89.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

ChannelLease ChannelPool::Play(Mix_Chunk* chunk, bool loop, float volume) {
  if (!Audio::isOpen() || !chunk) return {};
  Reap();
  for (int channel = 0; channel < Audio::kChannels; ++channel) {
    if (tokens[channel] != 0 || Mix_Playing(channel)) continue;
    Mix_Volume(channel, ToMixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    tokens[channel] = nextToken++;
    return {channel, tokens[channel]};
  }
  return {};
}

bool ChannelPool::Owns(const ChannelLease& lease) {
  // Must come before the lookup: a default lease has channel -1, which is no valid index.
  if (lease.token == 0) return false;
  Reap();
  return tokens[lease.channel] == lease.token;
}

void ChannelPool::Halt(const ChannelLease& lease) {
  if (!Owns(lease)) return;
  Mix_HaltChannel(lease.channel);
  // Cleared at once instead of waiting for Reap, so the channel can be leased again immediately
  // and a second Halt stops at Owns.
  tokens[lease.channel] = 0;
}

void ChannelPool::SetPaused(const ChannelLease& lease, bool paused) {
  if (!Owns(lease)) return;
  if (paused) {
    Mix_Pause(lease.channel);
  } else {
    Mix_Resume(lease.channel);
  }
}

void ChannelPool::SetVolume(const ChannelLease& lease, float volume) {
  if (Owns(lease)) Mix_Volume(lease.channel, ToMixerVolume(volume));
}

int ChannelPool::busyCount() {
  Reap();
  return static_cast<int>(
      std::count_if(tokens.begin(), tokens.end(), [](uint64_t t) { return t; }));
}

void ChannelPool::Reset() {
  tokens.fill(0);
  for (auto& flag : finished) flag.store(false);
}

void ChannelPool::OnFinished(int channel) {
  if (channel >= 0 && channel < Audio::kChannels) finished[channel].store(true);
}

void ChannelPool::Reap() {
  for (int channel = 0; channel < Audio::kChannels; ++channel) {
    // A channel handed out again after the flag was raised is still playing: keep it.
    if (finished[channel].exchange(false) && !Mix_Playing(channel)) tokens[channel] = 0;
  }
}

}  // namespace engine

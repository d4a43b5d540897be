/*
 * Runs playback as a clock reading kept beside a lease on a mixer channel. Play stamps startedAt_
 * and takes the lease; isPlaying and time are then worked out from unscaled time, without asking
 * the channel, so an empty lease changes neither answer. Volume and gain changes both pass through
 * SetHeard.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::~AudioSource() {
  ChannelPool::Halt(lease_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Must come first: isPlaying and time read clip_ unless the state is Stopped, and the new clip
  // may be null.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  SetHeard(std::clamp(volume, 0.0f, 1.0f), gain_);
}

void AudioSource::SetGain(float gain) {
  SetHeard(volume_, std::clamp(gain, 0.0f, 1.0f));
}

void AudioSource::SetHeard(float volume, float gain) {
  const float before = heardVolume();
  volume_ = volume;
  gain_ = gain;
  // Compares products: at gain 0 a volume fade changes nothing heard and leaves no stamp.
  if (heardVolume() != before && isPlaying()) lastHeardChangeFrame_ = Time::frameCount();
  ChannelPool::SetVolume(lease_, heardVolume());
}

void AudioSource::Play() {
  ChannelPool::Halt(lease_);
  lease_ = {};
  if (!clip_) {
    state_ = State::Stopped;
    return;
  }
  playingLoop_ = loop_;
  state_ = State::Playing;
  startedAt_ = Time::unscaledTime();
  lease_ = ChannelPool::Play(clip_->chunk(), playingLoop_, heardVolume());
}

void AudioSource::Stop() {
  ChannelPool::Halt(lease_);
  lease_ = {};
  state_ = State::Stopped;
}

void AudioSource::Pause() {
  // A clip that ran out still has state_ Playing; isPlaying keeps it from being paused.
  if (!isPlaying()) return;
  pausedElapsed_ = Elapsed();
  state_ = State::Paused;
  ChannelPool::SetPaused(lease_, true);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // Paused 2 s in and resumed at clock 10, the start becomes 8.
  startedAt_ = Time::unscaledTime() - pausedElapsed_;
  state_ = State::Playing;
  ChannelPool::SetPaused(lease_, false);
}

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing) return false;
  return playingLoop_ || Elapsed() < clip_->length();
}

float AudioSource::time() const {
  if (state_ == State::Stopped) return 0.0f;
  const float elapsed = state_ == State::Paused ? pausedElapsed_ : Elapsed();
  const float length = clip_->length();
  if (length <= 0.0f) return 0.0f;
  // At 7 s into a 3 s clip, looping gives 1 and a single play gives 3.
  return playingLoop_ ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (clip) ChannelPool::Play(clip->chunk(), false, heardVolume() * volumeScale);
}

void AudioSource::OnDisable() {
  Stop();
}

float AudioSource::Elapsed() const {
  return static_cast<float>(Time::unscaledTime() - startedAt_);
}

}  // namespace engine

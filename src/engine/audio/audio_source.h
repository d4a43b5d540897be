#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/channel_pool.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

// Plays a clip on a mixer channel. The playing state is kept by the source itself in real
// (unscaled) time, as the device plays, so it reads the same with the dummy driver or no device.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // 0..1, heard at once.
  void SetVolume(float volume);
  // 0..1, a level on top of volume that fades never touch (a player's volume slider); what
  // plays is volume × gain, heard at once.
  float gain() const { return gain_; }
  void SetGain(float gain);
  float heardVolume() const { return volume_ * gain_; }
  // The last frame in which a playing source's heard volume changed (a fade in progress): a
  // window resting on a still picture keeps its full frame rate for those, so a fade moves in
  // small steps. -1 before any.
  static int64_t lastHeardChangeFrame() { return lastHeardChangeFrame_; }
  // Frame counts begin again (Application::Shutdown): no change was heard yet.
  static void ForgetHeardChanges() { lastHeardChangeFrame_ = -1; }
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }

  // Plays the clip from its start.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // From Play until the clip's length has passed (never ends while looping); false while paused.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  // Plays clip once at volume × volumeScale beside whatever the source plays; fire and forget
  // (Stop does not end it). Dropped quietly when every channel is busy.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

 protected:
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  float Elapsed() const;
  void SetHeard(float volume, float gain);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float gain_ = 1.0f;
  bool loop_ = false;
  State state_ = State::Stopped;
  bool playingLoop_ = false;
  // Unscaled time at which the clip would have started had it never paused.
  double startedAt_ = 0.0;
  float pausedElapsed_ = 0.0f;
  ChannelLease lease_;
  static inline int64_t lastHeardChangeFrame_ = -1;
};

}  // namespace engine

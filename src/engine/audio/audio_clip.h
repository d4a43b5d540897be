#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound, shared by the sources that play it. A WAV is measured when loaded and decoded for the
// device only when first played, so a start does not wait for (nor hold) sounds nobody plays.
class AudioClip {
 public:
  // Measures a WAV file; another format (OGG) is decoded at once when a device is open, and
  // plays as a zero-length clip without one. Returns nullptr, with one error logged, when the
  // file cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return path_; }
  // Seconds, from the sample count.
  float length() const { return length_; }
  // The samples decoded for the open device, decoded on the first call; nullptr without a
  // device, or when decoding fails (logged once).
  Mix_Chunk* chunk() const;
  // Whether the device's copy exists yet.
  bool decoded() const { return chunk_ != nullptr; }

 private:
  AudioClip(std::string path, Mix_Chunk* chunk, float length)
      : path_(std::move(path)), chunk_(chunk), length_(length) {}

  std::string path_;
  mutable Mix_Chunk* chunk_;
  mutable bool decodeFailed_ = false;
  float length_;
};

}  // namespace engine

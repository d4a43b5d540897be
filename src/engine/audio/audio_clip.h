#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound, shared by the sources that play it.
class AudioClip {
 public:
  // Decodes a WAV or OGG file for the open device. Without a device only a WAV's length is
  // read (sources still keep time). Returns nullptr, with one error logged, when the file
  // cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return path_; }
  // Seconds, from the decoded sample count.
  float length() const { return length_; }
  // nullptr for a clip loaded without a device.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip(std::string path, Mix_Chunk* chunk, float length)
      : path_(std::move(path)), chunk_(chunk), length_(length) {}

  std::string path_;
  Mix_Chunk* chunk_;
  float length_;
};

}  // namespace engine

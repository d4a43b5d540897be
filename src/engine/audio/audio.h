#pragma once

namespace engine {

// The mixer device. Without a device (or before Open) sources keep their state silently.
class Audio {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kOutputChannels = 2;
  static constexpr int kChunkSamples = 1024;
  // Mixing channels: enough for a battle's worth of one-shots.
  static constexpr int kChannels = 32;

  // Opens the device; the dummy driver counts, so headless runs open too. When no device can
  // be opened, logs one error (once per process) and returns false.
  static bool Open();
  // Stops every channel and closes the device. Loaded clips stay valid for the next Open.
  static void Close();
  static bool isOpen() { return open_; }

 private:
  static inline bool open_ = false;
  static inline bool failureLogged_ = false;
};

}  // namespace engine

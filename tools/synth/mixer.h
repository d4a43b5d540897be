#pragma once

#include <cstddef>
#include <vector>

#include "echo.h"
#include "reverb.h"

namespace synth {

// Sums rendered voices into a dry bus plus reverb and echo send buses.
class Mixer {
 public:
  // loopLength 0 makes a one-shot that grows to fit every voice. Otherwise the mix is exactly
  // loopLength samples and whatever rings past the end wraps onto the start, which is what the
  // listener hears when the loop repeats.
  Mixer(float sampleRate, size_t loopLength);

  void Add(const std::vector<float>& voice, double startSeconds, float gain, float reverbSend,
           float echoSend);
  // Runs the send effects and returns the finished mix. Call once: it consumes the buses.
  std::vector<float> Mixdown(const Reverb::Settings& reverb, const Echo::Settings& echo);

 private:
  void AddTo(std::vector<float>& bus, const std::vector<float>& voice, long long start, float gain);

  float sampleRate_;
  size_t loopLength_;
  std::vector<float> dry_;
  std::vector<float> reverbBus_;
  std::vector<float> echoBus_;
};

}  // namespace synth

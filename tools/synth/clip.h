#pragma once

#include <vector>

namespace synth {

// A finished mono sound: the last clean-up steps before it is written.
class Clip {
 public:
  Clip(std::vector<float> samples, float sampleRate, bool looped);

  // Removes DC and sub-sonic drift that speakers cannot play and that would bias the clip.
  void RemoveDc();
  // Drops the trailing part quieter than the given level below the peak.
  void TrimTail(float belowPeakDb);
  // Returns whether anything was cut.
  bool LimitLength(float seconds);
  // Short fades so a one-shot starts and ends at zero instead of clicking.
  void FadeEdges(float inSeconds, float outSeconds);
  // Scales to the peak level, or lower if the average level would exceed maxRmsDb.
  void Normalise(float peakDb, float maxRmsDb);

  const std::vector<float>& Samples() const { return samples_; }
  float SampleRate() const { return sampleRate_; }

 private:
  std::vector<float> samples_;
  float sampleRate_;
  bool looped_;
};

}  // namespace synth

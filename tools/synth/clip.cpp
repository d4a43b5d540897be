/*
 * Cleans up a finished sample buffer in place, using the sample rate to turn seconds into sample
 * counts and DbToGain to turn decibels into linear factors. The steps share samples_, and TrimTail
 * and Normalise measure the peak as it stands when they run, so their results depend on what ran
 * before them. RemoveDc is the one step that treats a looped clip differently.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "filter.h"
#include "looped.h"

namespace synth {

namespace {

constexpr float kDcCutoffHz = 20.0f;

float DbToGain(float db) {
  return std::pow(10.0f, db / 20.0f);
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

}  // namespace

Clip::Clip(std::vector<float> samples, float sampleRate, bool looped)
    : samples_(std::move(samples)), sampleRate_(sampleRate), looped_(looped) {}

void Clip::RemoveDc() {
  Filter highpass(Filter::Mode::kHighpass, sampleRate_);
  highpass.SetCutoff(kDcCutoffHz, 0.707f);
  if (looped_) {
    ProcessLooped(samples_, highpass);
  } else {
    for (float& sample : samples_) sample = highpass.Process(sample);
  }
}

void Clip::TrimTail(float belowPeakDb) {
  // A belowPeakDb of 60 puts the threshold at a thousandth of the peak. For an all-zero clip the
  // threshold is 0, no sample is below it, and the length stays as it was.
  const float threshold = Peak(samples_) * DbToGain(-belowPeakDb);
  size_t last = samples_.size();
  while (last > 0 && std::fabs(samples_[last - 1]) < threshold) --last;
  samples_.resize(last);
}

bool Clip::LimitLength(float seconds) {
  const auto limit = static_cast<size_t>(seconds * sampleRate_);
  if (samples_.size() <= limit) return false;
  samples_.resize(limit);
  return true;
}

void Clip::FadeEdges(float inSeconds, float outSeconds) {
  const size_t size = samples_.size();
  const size_t fadeIn = std::min(size, static_cast<size_t>(inSeconds * sampleRate_));
  const size_t fadeOut = std::min(size, static_cast<size_t>(outSeconds * sampleRate_));
  // Raised-cosine ramps reaching exactly zero at both ends.
  for (size_t i = 0; i < fadeIn; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(fadeIn);
    samples_[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
  }
  for (size_t i = 0; i < fadeOut; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(fadeOut);
    // Counts back from the last sample, so i = 0 silences the very end. If the two fades overlap
    // in a short clip, the shared samples are scaled by both.
    samples_[size - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
  }
}

void Clip::Normalise(float peakDb, float maxRmsDb) {
  const float peak = Peak(samples_);
  // An empty clip also has peak 0 and throws here, before the division below.
  if (peak <= 0.0f) throw std::runtime_error("the sound is silent");
  float gain = DbToGain(peakDb) / peak;
  const float rms = Rms(samples_);
  // With peak 0.5, RMS 0.25 and peakDb 0 the gain is 2, giving an RMS of 0.5. A maxRmsDb of -12
  // allows about 0.251, so the gain drops to about 1.
  if (rms * gain > DbToGain(maxRmsDb)) gain = DbToGain(maxRmsDb) / rms;
  for (float& sample : samples_) sample *= gain;
}

}  // namespace synth

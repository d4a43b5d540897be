/*
 * Places rendered voices on a timeline and folds them, with their echo and reverb, into one mix.
 * Add writes a voice into the dry bus and, scaled by the send amounts, into the effect buses;
 * Mixdown then runs each effect over its whole bus in place and adds the result to the dry signal.
 * A loop length of zero selects buses that grow, any other value fixed ones that wrap.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

#include "looped.h"

namespace synth {

namespace {

template <typename Processor>
void ProcessOnce(std::vector<float>& samples, Processor& processor) {
  for (float& sample : samples) sample = processor.Process(sample);
}

}  // namespace

Mixer::Mixer(float sampleRate, size_t loopLength)
    : sampleRate_(sampleRate),
      loopLength_(loopLength),
      dry_(loopLength, 0.0f),
      reverbBus_(loopLength, 0.0f),
      echoBus_(loopLength, 0.0f) {}

void Mixer::Add(const std::vector<float>& voice, double startSeconds, float gain, float reverbSend,
                float echoSend) {
  const auto start = std::llround(startSeconds * sampleRate_);
  AddTo(dry_, voice, start, gain);
  // A zero send leaves its bus silent, which lets Mixdown skip that effect and its tail.
  if (reverbSend > 0.0f) AddTo(reverbBus_, voice, start, gain * reverbSend);
  if (echoSend > 0.0f) AddTo(echoBus_, voice, start, gain * echoSend);
}

void Mixer::AddTo(std::vector<float>& bus, const std::vector<float>& voice, long long start,
                  float gain) {
  if (loopLength_ > 0) {
    const auto length = static_cast<long long>(loopLength_);
    // The start may lie before zero or past the end: with length 10, a start of -3 gives ((-3 %
    // 10) + 10) % 10 = 7. A voice longer than the loop keeps wrapping and adds onto itself.
    auto position = static_cast<size_t>(((start % length) + length) % length);
    for (const float sample : voice) {
      bus[position] += sample * gain;
      if (++position == loopLength_) position = 0;
    }
    return;
  }
  // A one-shot has nothing before zero, so an early voice is moved whole to sample 0, not cropped.
  const auto offset = static_cast<size_t>(std::max(0LL, start));
  if (bus.size() < offset + voice.size()) bus.resize(offset + voice.size(), 0.0f);
  for (size_t i = 0; i < voice.size(); ++i) bus[offset + i] += voice[i] * gain;
}

std::vector<float> Mixer::Mixdown(const Reverb::Settings& reverbSettings,
                                  const Echo::Settings& echoSettings) {
  const bool hasReverb = std::any_of(reverbBus_.begin(), reverbBus_.end(),
                                     [](float sample) { return sample != 0.0f; });
  const bool hasEcho =
      echoSettings.seconds > 0.0f &&
      std::any_of(echoBus_.begin(), echoBus_.end(), [](float sample) { return sample != 0.0f; });
  if (loopLength_ == 0) {
    // Room for the tails to ring out; the clip trims the silence afterwards.
    float tail = 0.0f;
    if (hasReverb) tail += 0.5f + 4.0f * reverbSettings.room;
    if (hasEcho && echoSettings.feedback > 0.0f) {
      // Time for the repeats to fall to a thousandth: 0.3 s at feedback 0.5 takes about 10
      // repeats, so 3 s.
      tail += echoSettings.seconds * std::log(1e-3f) / std::log(echoSettings.feedback);
    }
    const size_t length = std::max({dry_.size(), reverbBus_.size(), echoBus_.size()}) +
                          static_cast<size_t>(tail * sampleRate_);
    // The buses grew separately; equal lengths let the sums below index them by out.size().
    dry_.resize(length, 0.0f);
    reverbBus_.resize(length, 0.0f);
    echoBus_.resize(length, 0.0f);
  }
  std::vector<float> out = dry_;
  if (hasEcho) {
    Echo echo(echoSettings, sampleRate_);
    if (loopLength_ > 0) {
      ProcessLooped(echoBus_, echo);
    } else {
      ProcessOnce(echoBus_, echo);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] += echoBus_[i];
  }
  if (hasReverb) {
    Reverb reverb(reverbSettings, sampleRate_);
    if (loopLength_ > 0) {
      ProcessLooped(reverbBus_, reverb);
    } else {
      ProcessOnce(reverbBus_, reverb);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] += reverbBus_[i];
  }
  return out;
}

}  // namespace synth

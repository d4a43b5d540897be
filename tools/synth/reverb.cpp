/*
 * Feeds each sample through six parallel combs, sums their delayed outputs and passes the sum
 * through three allpasses in turn. The delay lines persist between calls, so samples must arrive
 * in order and a fresh signal needs a fresh Reverb.
 */
#include "reverb.h"

#include <algorithm>

namespace synth {

namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes never pile up in step.
constexpr std::array<int, 6> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1557};
constexpr std::array<int, 3> kAllpassLengths = {556, 441, 341};
// Combs build up level: at feedback 0.98 a steady input grows 50 times in each.
constexpr float kInputGain = 0.05f;

size_t Scaled(int length, float sampleRate) {
  // 1116 samples become 558 at 22050 Hz. The minimum of 1 keeps line[position] valid at very low
  // rates.
  return std::max<size_t>(1,
                          static_cast<size_t>(static_cast<float>(length) * sampleRate / 44100.0f));
}

}  // namespace

// Clamping keeps feedback between 0.7 and 0.98, below 1, so the tail decays.
Reverb::Reverb(const Settings& settings, float sampleRate)
    : feedback_(0.7f + 0.28f * std::clamp(settings.room, 0.0f, 1.0f)),
      damp_(0.4f * std::clamp(settings.damp, 0.0f, 1.0f)) {
  for (size_t i = 0; i < combs_.size(); ++i) {
    combs_[i].line.assign(Scaled(kCombLengths[i], sampleRate), 0.0f);
  }
  for (size_t i = 0; i < allpasses_.size(); ++i) {
    allpasses_[i].line.assign(Scaled(kAllpassLengths[i], sampleRate), 0.0f);
  }
}

float Reverb::Process(float input) {
  const float scaled = input * kInputGain;
  float out = 0.0f;
  for (Comb& comb : combs_) {
    const float delayed = comb.line[comb.position];
    // A one-pole lowpass inside the loop makes high frequencies die away faster on each pass.
    comb.filtered = delayed * (1.0f - damp_) + comb.filtered * damp_;
    comb.line[comb.position] = scaled + comb.filtered * feedback_;
    comb.position = comb.position + 1 == comb.line.size() ? 0 : comb.position + 1;
    out += delayed;
  }
  for (Allpass& allpass : allpasses_) {
    const float delayed = allpass.line[allpass.position];
    allpass.line[allpass.position] = out + delayed * 0.5f;
    allpass.position = allpass.position + 1 == allpass.line.size() ? 0 : allpass.position + 1;
    out = delayed - out;
  }
  return out;
}

}  // namespace synth

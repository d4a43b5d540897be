/*
 * Synthesises one note as a list of samples. Oscillators, optionally phase-modulated, are summed
 * with noise and passed through the filter, amplitude envelope, drive and gain in that order.
 * Pitch, cutoff and modulation depth are recomputed at the start of each block, while the
 * envelopes and phases advance sample by sample. The note's seed drives both the start phases and
 * the noise.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelope.h"
#include "filter.h"
#include "oscillator.h"
#include "prng.h"

namespace synth {

namespace {

// Pitch, filter and FM depth change slowly, so they are updated once per block of samples.
constexpr size_t kControlBlock = 16;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kMiddleC = 261.63f;

// The first six members are filled by position in RenderVoice, so their order must match the
// initialiser there. The last two keep their defaults and change as the note plays.
struct SourceState {
  Oscillator oscillator;
  float ratio;
  float level;
  float fmRatio;
  float fmIndex;
  float fmDecay;
  float fmDepth = 0.0f;
  float modulatorPhase = 0.0f;
};

// Exponential decay that reaches a thousandth, or -60 dB, at the given time and about 0.032 at
// half of it. A time of zero or less means no decay.
float FallOff(float t, float seconds) {
  return seconds > 0.0f ? std::exp(std::log(1e-3f) * t / seconds) : 1.0f;
}

}  // namespace

std::vector<float> RenderVoice(const Patch& patch, const Note& note, float sampleRate) {
  // Non-sine sources take their phases from this generator before any noise is drawn, so changing
  // a source's waveform to or from a sine also shifts the noise sequence.
  Prng noise(note.seed);
  std::vector<SourceState> sources;
  sources.reserve(patch.sources.size());
  for (const Patch::Source& source : patch.sources) {
    // Sines start at zero phase so attacks begin silent; the rest start anywhere so stacked
    // detuned voices do not all line up on every note.
    const float phase = source.wave == Waveform::kSine ? 0.0f : noise.NextFloat();
    sources.push_back({Oscillator(source.wave, source.width, phase),
                       std::exp2((source.semitones + source.cents / 100.0f) / 12.0f), source.level,
                       source.fmRatio, source.fmIndex, source.fmDecay});
  }

  Envelope amp(patch.amp, sampleRate);
  Envelope filterEnvelope(patch.filter.envelope, sampleRate);
  Filter filter(patch.filter.mode, sampleRate);
  // A keyTrack of 0 leaves the cutoff fixed and 1 makes it follow the pitch fully; at 0.5, a note
  // an octave above middle C raises it by about 1.41.
  const float keyScale = std::pow(note.hz / kMiddleC, patch.filter.keyTrack);
  const float glideSemitones =
      note.glideToHz > 0.0f ? 12.0f * std::log2(note.glideToHz / note.hz) : 0.0f;
  const float driveGain = 1.0f + patch.drive;

  // The minimum of 1 lets the envelopes take a step before Release, even for a gate of zero.
  const auto gateEnd =
      std::max<size_t>(1, static_cast<size_t>(std::max(note.gate, 0.0f) * sampleRate));
  // Safety bound only: the envelope normally ends the voice well before this.
  const float longest = std::max(note.gate, patch.amp.attack + patch.amp.decay * 2.0f) +
                        patch.amp.release * 2.0f + 0.05f;
  // With gate 0.1, attack 0.01, decay 0.2 and release 0.1, the bound is 0.41 + 0.2 + 0.05 = 0.66
  // seconds.
  const auto end = static_cast<size_t>(longest * sampleRate);

  std::vector<float> out;
  out.reserve(end);
  // Finished is looked at only between blocks, so the output can run up to 15 samples past the
  // envelope's end.
  for (size_t blockStart = 0; blockStart < end && !amp.Finished(); blockStart += kControlBlock) {
    const float t = static_cast<float>(blockStart) / sampleRate;
    // The pitch starts pitchSemitones away from the note and has 37% of that offset left after
    // pitchTime seconds.
    float semitones = patch.pitchSemitones * std::exp(-t / patch.pitchTime);
    if (glideSemitones != 0.0f) {
      const float u = note.glideSeconds > 0.0f ? std::min(t / note.glideSeconds, 1.0f) : 1.0f;
      // Curve 1 glides evenly in semitones. Curve 2 moves fast first: halfway through a 12
      // semitone glide it has covered 9.
      semitones += glideSemitones * (1.0f - std::pow(1.0f - u, note.glideCurve));
    }
    if (patch.vibratoCents > 0.0f) {
      // Vibrato fades in after its delay, as a singer's or violinist's does.
      const float depth = std::clamp((t - patch.vibratoDelay) / 0.25f, 0.0f, 1.0f);
      semitones += depth * patch.vibratoCents / 100.0f * std::sin(kTwoPi * patch.vibratoHz * t);
    }
    // Phase advance in cycles per sample: 441 Hz at 44100 gives 0.01.
    const float increment = note.hz * std::exp2(semitones / 12.0f) / sampleRate;
    if (patch.filter.enabled) {
      const float hz =
          patch.filter.hz * keyScale * std::exp2(patch.filter.envOctaves * filterEnvelope.Level());
      filter.SetCutoff(hz, patch.filter.q);
    }
    for (SourceState& source : sources) {
      // Dividing by two pi turns the index from radians into cycles, the unit the modulator phase
      // uses.
      source.fmDepth = source.fmIndex * FallOff(t, source.fmDecay) / kTwoPi;
    }

    const size_t blockEnd = std::min(blockStart + kControlBlock, end);
    for (size_t n = blockStart; n < blockEnd; ++n) {
      if (n == gateEnd) {
        amp.Release();
        filterEnvelope.Release();
      }
      float sample = 0.0f;
      for (SourceState& source : sources) {
        const float sourceIncrement = increment * source.ratio;
        float shift = 0.0f;
        if (source.fmDepth > 0.0f) {
          shift = source.fmDepth * std::sin(kTwoPi * source.modulatorPhase);
          // The modulator runs at a multiple of its own source's pitch, so the timbre holds
          // through glides and vibrato. Wrapping to one cycle keeps float precision on long notes.
          source.modulatorPhase += sourceIncrement * source.fmRatio;
          source.modulatorPhase -= std::floor(source.modulatorPhase);
        }
        sample += source.level * source.oscillator.Next(sourceIncrement, shift);
      }
      if (patch.noise > 0.0f) sample += patch.noise * noise.NextSigned();
      if (patch.filter.enabled) {
        sample = filter.Process(sample);
        filterEnvelope.Next();
      }
      sample *= amp.Next();
      // Drive follows the envelope, so distortion eases as the note fades. With drive 1, a sample
      // of 0.1 stays near 0.099 while 1.0 is squashed to about 0.48. Gain comes afterwards and
      // changes loudness alone.
      if (patch.drive > 0.0f) sample = std::tanh(sample * driveGain) / driveGain;
      out.push_back(sample * patch.gain);
    }
  }
  return out;
}

}  // namespace synth

#pragma once

#include <string_view>

namespace synth {

enum class Waveform { kSine, kTriangle, kSaw, kSquare };

// Throws on an unknown name so a typo in a score fails the build.
Waveform ParseWaveform(std::string_view name);

// Phase-accumulating oscillator. Saw and square are band-limited with PolyBLEP: without it the
// upper harmonics fold back as inharmonic whistles, badly so at 22050 Hz.
class Oscillator {
 public:
  Oscillator(Waveform wave, float pulseWidth, float startPhase);

  // One sample; increment is the frequency in cycles per sample, phaseShift (in cycles) carries
  // frequency modulation.
  float Next(float increment, float phaseShift);

 private:
  Waveform wave_;
  float pulseWidth_;
  float phase_;
};

}  // namespace synth

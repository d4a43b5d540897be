#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "envelope.h"
#include "filter.h"
#include "oscillator.h"

namespace synth {

// An instrument: oscillators, noise, filter and envelopes. Scores refer to patches by name.
struct Patch {
  struct Source {
    Waveform wave = Waveform::kSine;
    float semitones = 0.0f;
    float cents = 0.0f;  // small offsets between sources give the chorus of detuned voices
    float level = 1.0f;
    float width = 0.5f;  // square duty cycle
    // Phase modulation by a sine at fmRatio times the note: bells, marimbas, electric pianos.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmDecay = 0.0f;  // seconds for the brightness to fall 60 dB; 0 keeps it constant
  };
  struct Tone {
    bool enabled = false;
    Filter::Mode mode = Filter::Mode::kLowpass;
    float hz = 20000.0f;
    float q = 0.707f;
    float keyTrack = 0.0f;    // 1: cutoff follows the note pitch fully
    float envOctaves = 0.0f;  // how far the filter envelope opens the cutoff
    Envelope::Settings envelope{0.001f, 0.3f, 0.0f, 0.3f};
  };

  std::vector<Source> sources;
  float noise = 0.0f;
  Envelope::Settings amp;
  Tone filter;
  // Pitch starts this many semitones off and settles with the given time constant: drums, zaps.
  float pitchSemitones = 0.0f;
  float pitchTime = 0.03f;
  float vibratoHz = 0.0f;
  float vibratoCents = 0.0f;
  float vibratoDelay = 0.0f;
  float drive = 0.0f;  // tanh saturation; colours loud transients most
  float gain = 1.0f;

  static Patch FromJson(const nlohmann::json& json, const std::string& context);
};

}  // namespace synth

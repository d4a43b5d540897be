/*
 * Measures every sound in a folder and prints a table row for each, counting the ones that fail.
 * The names come from the required list joined with the .wav files found, so an absent required
 * sound is reported too. CheckSounds reads each file and gathers length, peak, mean and rms; Check
 * then compares these with limits chosen from the file name and tests the edges or the loop seam.
 */
#include "sound_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "wav_file.h"

namespace synth {

namespace {

// The files the game loads by name.
constexpr std::string_view kRequired[] = {
    "click",    "win",          "lose",       "arrow",      "hit_1",       "hit_2",
    "hit_3",    "damage_1",     "damage_2",   "damage_3",   "shot",        "laser",
    "base_hit", "base_destroy", "coin",       "upgrade",    "card_reveal", "music_1",
    "music_2",  "music_3",      "ambience_1", "ambience_2", "ambience_3"};

// As sample values, -0.1 dB is about 0.989 and -12 dB about 0.251.
constexpr float kMaxPeakDb = -0.1f;
constexpr float kMinPeakDb = -12.0f;
constexpr float kMaxDc = 0.005f;
constexpr float kMaxEdge = 0.005f;

// The loops flag picks the final test: a seam comparison when true, near-zero edges when false.
struct Limits {
  float minSeconds;
  float maxSeconds;
  bool loops;
};

// Only the name prefix decides: "music_1" must last 60 to 180 seconds, while a name with neither
// prefix, such as "click", gets 0.02 to 4 seconds.
Limits LimitsFor(const std::string& name) {
  if (name.starts_with("music_")) return {60.0f, 180.0f, true};
  if (name.starts_with("ambience_")) return {20.0f, 40.0f, true};
  return {0.02f, 4.0f, false};
}

// The floor of 1e-9 keeps silence out of the logarithm, so a gain of 0 reads as -180 dB.
float Db(float gain) {
  return 20.0f * std::log10(std::max(gain, 1e-9f));
}

// Empty when the file passes, else the first fault found.
std::string Check(const std::string& name, const WavFile& wav, float seconds, float peak,
                  float mean) {
  // The samples must not be empty, since the edge test reads front and back; CheckSounds throws
  // before calling when they are.
  const Limits limits = LimitsFor(name);
  const std::vector<float>& x = wav.samples;
  if (wav.sampleRate != 22050 && wav.sampleRate != 44100) return "sample rate not 22050/44100";
  if (seconds < limits.minSeconds || seconds > limits.maxSeconds) {
    return "length outside " + std::to_string(limits.minSeconds) + ".." +
           std::to_string(limits.maxSeconds) + " s";
  }
  if (Db(peak) > kMaxPeakDb) return "peak too close to 0 dBFS (clipping)";
  if (Db(peak) < kMinPeakDb) return "peak below -12 dBFS (too quiet)";
  if (std::fabs(mean) > kMaxDc) return "DC offset";
  if (!limits.loops) {
    if (std::fabs(x.front()) > kMaxEdge || std::fabs(x.back()) > kMaxEdge) {
      return "does not start and end at zero (click)";
    }
    return "";
  }
  // A seamless loop steps from its last sample to its first no further than the signal
  // moves between neighbouring samples on either side of the seam.
  const auto channels = static_cast<size_t>(wav.channels);
  // Samples are interleaved, so each channel's seam is compared on its own.
  const size_t frames = x.size() / channels;
  for (size_t c = 0; c < channels; ++c) {
    const auto at = [&](size_t frame) { return x[frame * channels + c]; };
    float local = 0.0f;
    // Finds the largest step among the first 64 and last 64 frames; the bound on frames keeps very
    // short clips in range.
    for (size_t i = 1; i < 64 && i < frames; ++i) {
      local = std::max(
          {local, std::fabs(at(i) - at(i - 1)), std::fabs(at(frames - i) - at(frames - i - 1))});
    }
    // If the largest nearby step is 0.01, a seam jump of up to 0.022 passes. The added 0.002
    // leaves some room when the signal is nearly still there.
    if (std::fabs(at(0) - at(frames - 1)) > 2.0f * local + 0.002f) return "loop seam clicks";
  }
  return "";
}

}  // namespace

int CheckSounds(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // The set merges a required name with the same name found on disk, and sorts the rows.
  for (const std::string_view name : kRequired) names.insert(std::string(name));
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".wav") names.insert(entry.path().stem().string());
  }
  if (error) {
    std::fprintf(stderr, "cannot read %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }

  int faults = 0;
  std::printf("%-14s %6s %8s %9s %9s  %s\n", "sound", "rate", "seconds", "peak dB", "rms dB",
              "result");
  for (const std::string& name : names) {
    const std::filesystem::path path = folder / (name + ".wav");
    std::string fault;
    WavFile wav;
    float seconds = 0.0f;
    float peak = 0.0f;
    double sum = 0.0;
    double squares = 0.0;
    try {
      // Anything thrown from here on becomes this row's fault text, so one bad file does not end
      // the run. When Read itself throws, wav keeps its defaults and the row shows rate 0.
      wav = WavFile::Read(path);
      if (wav.samples.empty()) throw std::runtime_error("no samples");
      seconds = static_cast<float>(wav.samples.size() / static_cast<size_t>(wav.channels)) /
                static_cast<float>(wav.sampleRate);
      for (const float sample : wav.samples) {
        peak = std::max(peak, std::fabs(sample));
        sum += sample;
        squares += static_cast<double>(sample) * sample;
      }
      const auto count = static_cast<double>(wav.samples.size());
      fault = Check(name, wav, seconds, peak, static_cast<float>(sum / count));
    } catch (const std::exception& exception) {
      fault = exception.what();
    }
    const auto rms =
        wav.samples.empty() ? 0.0f : static_cast<float>(std::sqrt(squares / wav.samples.size()));
    std::printf("%-14s %6d %8.2f %9.1f %9.1f  %s\n", name.c_str(), wav.sampleRate, seconds,
                Db(peak), Db(rms), fault.empty() ? "ok" : fault.c_str());
    // A file adds at most one, however many limits it breaks, because Check returns at the first.
    if (!fault.empty()) ++faults;
  }
  return faults;
}

}  // namespace synth

#pragma once

#include <filesystem>
#include <vector>

namespace synth {

// A 16-bit PCM RIFF/WAVE file: what the game's mixer loads.
struct WavFile {
  int sampleRate = 0;
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1

  // Writes mono samples, rounding to 16 bits; via a temporary name so an interrupted build never
  // leaves a half-written file that looks up to date.
  static void Write(const std::filesystem::path& path, const std::vector<float>& samples,
                    int sampleRate);
  // Parses and validates the header; throws with the reason on anything malformed.
  static WavFile Read(const std::filesystem::path& path);
};

}  // namespace synth

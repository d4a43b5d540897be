/*
 * Builds a scale from key and mode names and finds the degree for a MIDI note. Unknown names
 * throw.
 */
#include "scale.h"

#include <stdexcept>
#include <string>

namespace synth {

namespace {

int PitchClass(std::string_view key) {
  static constexpr std::array<int, 7> kNatural = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (key.empty() || key[0] < 'A' || key[0] > 'G') {
    throw std::runtime_error("unknown key '" + std::string(key) + "'");
  }
  // Accidentals add up and the result wraps: Bb is 11 - 1 = 10, and Cb is 0 - 1, which becomes 11.
  int pitch = kNatural[static_cast<size_t>(key[0] - 'A')];
  for (const char accidental : key.substr(1)) {
    if (accidental == '#') {
      ++pitch;
    } else if (accidental == 'b') {
      --pitch;
    } else {
      throw std::runtime_error("unknown key '" + std::string(key) + "'");
    }
  }
  return FloorMod(pitch, 12);
}

std::array<int, 7> ModeSteps(std::string_view mode) {
  if (mode == "major") return {0, 2, 4, 5, 7, 9, 11};
  if (mode == "minor") return {0, 2, 3, 5, 7, 8, 10};
  if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
  if (mode == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
  throw std::runtime_error("unknown mode '" + std::string(mode) + "'");
}

}  // namespace

Scale::Scale(std::string_view key, std::string_view mode)
    : tonic_(60 + PitchClass(key)), steps_(ModeSteps(mode)) {}

int Scale::DegreeAtOrAbove(int midi) const {
  // Starts on the tonic at or below the note and climbs. In C major, 66 starts at degree 0 and
  // stops at degree 4 (67); 59 starts at -7 and stops at -1.
  int degree = FloorDiv(midi - tonic_, 12) * 7;
  while (Midi(degree) < midi) ++degree;
  return degree;
}

}  // namespace synth

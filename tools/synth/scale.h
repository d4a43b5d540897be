#pragma once

#include <array>
#include <string_view>

namespace synth {

inline int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int FloorMod(int a, int b) {
  return a - FloorDiv(a, b) * b;
}

// A key: tonic plus the seven steps of a mode. Melodies and chords are written in scale
// degrees, so everything the composer writes is diatonic and never a wrong note.
class Scale {
 public:
  // key is a note name ("D", "Bb", "F#"); mode is major, minor, dorian or mixolydian.
  Scale(std::string_view key, std::string_view mode);

  // Degree 0 is the tonic above middle C, 7 the tonic an octave higher, -1 the step below.
  int Midi(int degree) const {
    return tonic_ + 12 * FloorDiv(degree, 7) + steps_[static_cast<size_t>(FloorMod(degree, 7))];
  }
  // The lowest degree sounding at or above the MIDI note.
  int DegreeAtOrAbove(int midi) const;

 private:
  int tonic_;
  std::array<int, 7> steps_;
};

}  // namespace synth
